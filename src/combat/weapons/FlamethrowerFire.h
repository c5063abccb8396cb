#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
}

/// One flamethrower of the player's vehicle, beside a gun: a flame emitter at each of the gun's muzzles, which
/// burns for ten seconds when the power is spent and points along the view through the crosshair.
class FlamethrowerFire : public engine::Component {
public:
    static constexpr float FLAMETHROWER_DURATION = 10.0f;

    static void Describe(engine::TypeBuilder<FlamethrowerFire>& type);

    void OnSpecialUsed(SpecialType specialType, int amount);
    void SetTargettingPosition(engine::Vec2 pos) { screenPos = pos; }

    bool IsBurning() const { return flameActive; }
    const std::vector<engine::Ref<engine::SceneObject>>& Emitters() const { return flamethrowerInstances; }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    engine::Routine StartFlamethrower();

    std::vector<engine::Ref<engine::ParticleEmitter>> flamethrowerEffects;
    bool flameActive = false;
    std::vector<engine::Ref<engine::AudioSource>> flameSounds;
    std::vector<engine::Ref<engine::SceneObject>> flamethrowerInstances;
    engine::Vec2 screenPos{0};
};
