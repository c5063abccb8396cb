#pragma once

#include "combat/damage/Health.h"
#include "core/data/Database.h"
#include "support/WorldTest.h"

/// A flat battlefield with the projectile pool, and helpers to put targets and shells on it.
class CombatTest : public WorldTest {
protected:
    void SetUp() override;

    /// A computer-driven enemy on the layer "Enemy": a kinematic box 3 by 2.5 by 6 with its Health on the root.
    /// The kind of health may come with more of its fields, as "EnemyHealth, DropPickup: false".
    Health& Target(const std::string& name, engine::Vec3 position, float health = 100,
                   const std::string& healthKind = "Health");

    /// A vehicle of the player's that fires; its muzzle is its child "Muzzle", at 2 m.
    engine::SceneObject& Firer(engine::Vec3 position);

    /// A shell of that kind from the pool, on the player's fire layer, fired from the muzzle at the point.
    engine::SceneObject& Fire(ProjectileType type, engine::Transform& muzzle, engine::Vec3 at, float damage,
                              bool radial = true);

    /// The pool's copies of the template that are out.
    int Live(ProjectileType type);
};
