#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

class Health;

/// Fires and smoke that start when the vehicle that carries them dies.
class PlayDeathFX : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleEmitter>> fire;

    static void Describe(engine::TypeBuilder<PlayDeathFX>& type);

    void OnDeath();
    void ResetFX();

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Ref<Health> health;
};
