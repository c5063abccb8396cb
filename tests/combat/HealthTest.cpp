/*
 * Follows damage through to its consequences, from a plain health to an enemy and a destructible
 * prop. Listeners on the health itself or on the event manager count what is announced, and the
 * tests then hit the same target again to show that a death is not announced twice. The later
 * parts look at what death leaves behind, such as silent guns, a changed collision layer and
 * swapped models.
 */
#include "combat/CombatTest.h"
#include "combat/damage/DestructiblePropHealth.h"
#include "combat/damage/EnemyHealth.h"
#include "combat/weapons/Fireable.h"
#include "combat/weapons/Gun.h"
#include "core/events/EventManager.h"
#include "engine/physics/Body.h"

using namespace engine;

using HealthTest = CombatTest;

TEST_F(HealthTest, AHealthDiesOnceAndOnlyARecoveryBringsItBack) {
    Health& health = Target("Tank", {0, 0, 10}, 50);
    RunFrames();
    int deaths = 0;
    int hits = 0;
    health.OnDeath.Add(Action(nullptr, [&] { ++deaths; }));
    health.OnHit.Add(Action(nullptr, [&] { ++hits; }));

    health.TakeDamage(0);
    EXPECT_EQ(hits, 1) << "a hit of nothing still counts as a hit";
    // The hit is larger than the 50 points left, and the health stops at 0 instead of going to
    // -30.
    health.TakeDamage(80);
    EXPECT_EQ(health.CurrentHealth(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hits, 2) << "the killing hit is heard after the death";
    // Both ways of dealing damage are tried on the dead target, and neither may raise a count.
    health.TakeDamage(10);
    health.Damage(10);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hits, 2);

    // Recovery works from zero and makes the target mortal again: 20 points are back, so a hit of
    // 30 is a second death.
    health.RecoverHealth(20);
    EXPECT_TRUE(health.IsAlive());
    health.TakeDamage(30);
    EXPECT_EQ(deaths, 2);

    health.SetHealth(0);
    EXPECT_FALSE(health.IsAlive());
    EXPECT_EQ(deaths, 2) << "setting the health never kills";
}

TEST_F(HealthTest, AnEnemysDeathIsAnnouncedOnceAndItsWreckNeitherFiresNorBlocks) {
    Health& health = Target("Tank", {0, 0, 10}, 50, "EnemyHealth, DestroyMaterial: Materials/Dissolve");
    SceneObject& tank = health.GetOwner();
    Build(R"({name: Turret, model: turrets/MachineGun_1, Gun: {FirePositions: [Yaw/Pitch/Muzzles/*]}})")
        .SetParent(tank.GetTransform(), Keep::LocalPose);
    Fireable& group = tank.Add<Fireable>();
    group.ProjectileType = ProjectileType::Cannons;
    group.Guns = {tank.FindInChildren<Gun>()};
    group.SetGunValues(20, 0, 100, false);
    RunFrames();
    Object listener;
    std::vector<Ref<Transform>> killed;
    std::vector<Vec3> drops;
    EventManager::OnEnemyKilled.Add(
        Callback<void(Ref<Transform>)>(&listener, [&](Ref<Transform> each) { killed.push_back(each); }));
    EventManager::OnDropPickup.Add(Callback<void(Vec3)>(&listener, [&](Vec3 at) { drops.push_back(at); }));

    health.TakeDamage(60);
    // The second hit lands before a frame has run, so the single announcement cannot depend on the
    // wreck having been updated in between.
    health.TakeDamage(60);
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_EQ(killed[0].Get(), &tank.GetTransform());
    EXPECT_EQ(drops.size(), 1u);
    RunFrames();
    // The group is switched on by hand before the order to fire, so that the silence has to come
    // from more than the group being disabled.
    group.SetEnabled(true);
    group.OnFireCommand({0, 1, 100}, nullptr, true);
    RunFrames(2);
    EXPECT_EQ(Live(ProjectileType::Cannons), 0) << "a wreck's guns stay silent";

    RunSeconds(0.5);
    EXPECT_TRUE(tank.Find<Body>()->IsKinematic());
    EXPECT_EQ(tank.FindChild("Colliders")->Layer(), GetWorld().GetLayers().Index("Enemy_NoPlayerCollision"));
    RunSeconds(9);
    EXPECT_FALSE(GetWorld().FindByName("Tank")) << "it has burnt away";
}

TEST_F(HealthTest, APropSwapsToItsWreckAndCountsAsAKill) {
    Build(R"({name: Crate, from: Props/FuelTank, position: [0, 0, 10]})");
    auto& prop = *GetWorld().Find<DestructiblePropHealth>();
    RunFrames();
    Object listener;
    int kills = 0;
    EventManager::OnEnemyKilled.Add(Callback<void(Ref<Transform>)>(&listener, [&](Ref<Transform>) { ++kills; }));
    EXPECT_TRUE(prop.PropAlive->IsActive());
    prop.TakeDamage(1000);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(prop.PropAlive->IsActive());
    EXPECT_TRUE(prop.PropDestroyed->IsActive());
    // A reset reverses the swap on the same object, so a prop can be used again without being
    // spawned anew.
    prop.ResetHealth();
    EXPECT_TRUE(prop.PropAlive->IsActive());
}
