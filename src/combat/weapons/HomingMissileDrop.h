#pragma once

#include "combat/weapons/BombDrop.h"

/// An aircraft's single homing missile, which carries the airstrike's damage; it may fire again after its reload.
class HomingMissileDrop : public BombDrop {
public:
    float damage = 0;

    static void Describe(engine::TypeBuilder<HomingMissileDrop>& type);

    /// Launches at the target, or straight ahead when it has gone.
    virtual void Attack(engine::Ref<engine::Transform> target);

protected:
    void OnWake() override;
    engine::Routine FireAway(engine::Ref<engine::Transform> target) override;
};
