#pragma once

#include "engine/scene/Transform.h"

namespace Taldorin::Effects::Api {

/// One particle effect that can be played, paused and stopped.
class IEffect {
public:
    virtual engine::SceneObject& EffectObject() const = 0;
    virtual engine::Transform& EffectTransform() const = 0;
    virtual bool IsAlive() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;

protected:
    ~IEffect() = default;
};

}
