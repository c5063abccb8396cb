#pragma once

#include "combat/weapons/Fireable.h"

/// The torpedo or missile special power of the player's vehicle: fired when the account spends such a power. Its
/// volleys ignore fire intervals and yaw arcs.
class SpecialFireable : public Fireable {
public:
    SpecialType SpecialPowerType = SpecialType::Torpedo;

    static void Describe(engine::TypeBuilder<SpecialFireable>& type);

    void FireSpecial();

    /// Torpedoes deal half as much again as the main gun, missiles as much.
    void InitializeSpecial(float mainDamage);
    void EventManager_OnSpecialUsed(SpecialType type, int amount);

    bool CanAttack(Gun& /*gun*/) override { return true; }
    engine::Ref<engine::SceneObject> SpawnProjectile() override;
    void SetLayer(engine::SceneObject& object) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};
