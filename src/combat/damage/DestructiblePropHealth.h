#pragma once

#include "combat/damage/Health.h"

namespace engine {
class ParticleEmitter;
}

/// A prop that can be shot to pieces: at death its intact model gives way to its wreck, its effects play, and it
/// counts as an enemy killed.
class DestructiblePropHealth : public Health {
public:
    engine::Ref<engine::SceneObject> PropAlive;
    engine::Ref<engine::SceneObject> PropDestroyed;

    static void Describe(engine::TypeBuilder<DestructiblePropHealth>& type);

    void ResetHealth() override;

protected:
    void Death() override;

private:
    /// The effects that were active at the last reset.
    std::vector<engine::Ref<engine::ParticleEmitter>> destroyFX;
};
