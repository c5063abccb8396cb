#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

/// Removes its object once its particles have stopped.
class AutoDestroy : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AutoDestroy>& type);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Ref<engine::ParticleEmitter> particles;
};
