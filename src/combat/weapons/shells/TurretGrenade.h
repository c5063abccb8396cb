#pragma once

#include "combat/weapons/shells/StraightShell.h"

/// The turret's grenade: it flies like a straight shell and bursts into five bomblets where it lands.
class TurretGrenade : public StraightShell {
public:
    static constexpr int ClusterCount = 5;

    engine::Ref<engine::SceneObject> GrenadeClusterPrefab;
    float ClusterDamageMultiplier = 0.5f;

    static void Describe(engine::TypeBuilder<TurretGrenade>& type);

    void OnContact(const engine::Contact& contact) override;
    void SelfDestruct() override;
};
