#pragma once

#include "combat/damage/DestroyFxHealth.h"
#include "core/types/GameEnums.h"

namespace engine {
class AudioClip;
class Tween;
}

/// The health of the player's vehicle: it tells the HUD of every change as a fraction, performs the repair power
/// with a glow, and turns the vehicle's destruction into the mission's player-killed event, unless the endless mode
/// offers its one revive first. While that offer is open the vehicle takes no hits.
class PlayerHealth : public DestroyFxHealth {
public:
    engine::Ref<engine::AudioClip> RepairSound;
    bool PlayDeadShaderEffect = true;

    static void Describe(engine::TypeBuilder<PlayerHealth>& type);

    /// The destruction's visuals.
    void PlayDeath();

    void TakeDamage(float amount) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnHealthChanged() override;
    void Death() override;

private:
    void EventManager_OnSpecialUsed(SpecialType type, int amount);
    void PlayRepairEffect();

    std::vector<engine::Ref<engine::Tween>> _repairTweans;
};
