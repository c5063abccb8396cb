#pragma once

#include "engine/math/Rotation.h"

namespace Taldorin::Effects::Api {

/// Plays one effect, or copies of one, under a whole-number id.
class IEffectHandler {
public:
    virtual int ID() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual int CountAlive() const = 0;
    virtual void Instantiation(int id) = 0;
    virtual void Play() = 0;
    virtual void Play(engine::Vec3 position) = 0;
    virtual void Play(engine::Vec3 position, engine::Quat rotation) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;

protected:
    ~IEffectHandler() = default;
};

}
