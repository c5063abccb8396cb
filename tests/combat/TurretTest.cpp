/*
 * Follows special turrets from choosing a target through firing to cooling down. The fixture
 * mounts a gun from the database on a vehicle's muzzle and hands its controller the values. After
 * that the tests talk to it through EventManager: enemies are registered, a press sets it off, and
 * progress and availability come back as events.
 */
#include "combat/CombatTest.h"
#include "combat/weapons/TurretController.h"
#include "core/events/EventManager.h"

using namespace engine;

class TurretTest : public CombatTest {
protected:
    /// The player's vehicle with the special gun fitted on top, set up as the vehicle does it.
    TurretController& Turret(const std::string& id, Vec3 at = Vec3(0)) {
        SceneObject& vehicle = Firer(at);
        Ref<SpecialGun> special;
        // The id has to match an entry in the database, because special starts empty and is used
        // straight after the loop.
        for (const Ref<SpecialGun>& each : Database::Instance().SpecialGuns)
            if (each->ID == id)
                special = each;
        SceneObject& copy = GetWorld().Spawn(*special->Prefab.Value(), vehicle.FindChild("Muzzle")->GetTransform());
        // Puts the gun exactly on the muzzle, whatever offset its prefab carries.
        copy.GetTransform().SetLocalPosition(Vec3(0));
        auto& controller = *copy.FindInChildren<TurretController>();
        controller.ProjectileType = special->ProjectileType;
        controller.SpecialGun = special;
        controller.TurretType = special->TurretType;
        controller.SetGunValues(special->CalculateDamage(), special->CalculateFireRate(), 0, true);
        // No frame is run here, so a caller can still add enemies or listeners before the turret's
        // first one.
        return controller;
    }
};

TEST_F(TurretTest, EveryTurretKillsTheNearestEnemyInViewOnceItsButtonIsPressed) {
    float x = 0;
    for (const char* id : {"SpecialA1", "SpecialA2", "SpecialB1", "SpecialB2", "SpecialC1", "SpecialC2"}) {
        SCOPED_TRACE(id);
        // Each turret on its own stretch of the field, clear of what the last one fired.
        x += 300;
        TurretController& turret = Turret(id, {x, 0, 0});
        Health& near = Target("Near", {x + 8, 0, 40}, 60);
        Health& far = Target("Far", {x - 20, 0, 140}, 60);
        // The farther enemy, about 141 away against 41, is registered first, so picking the first
        // one known would fail the check below.
        EventManager::RegisterEnemy(far.GetTransform());
        EventManager::RegisterEnemy(near.GetTransform());
        RunSeconds(1);
        EXPECT_TRUE(turret.IsReady());
        EXPECT_EQ(turret.SelectedTarget().Get(), &near.GetTransform()) << "the nearest within reach";
        EXPECT_EQ(near.CurrentHealth(), 60) << "it waits for the button";

        EventManager::SpecialTurreFire();
        EXPECT_TRUE(turret.IsFiring());
        // The limit is the gun's own firing time, so the kill has to come within one press.
        EXPECT_TRUE(RunUntil([&] { return !near.IsAlive(); }, turret.SpecialGun->Duration));
        EXPECT_EQ(near.lastAttacker.Get(), &turret.GetTransform().Root()) << "the vehicle fired, whatever the shell";
        EXPECT_EQ(far.CurrentHealth(), 60) << "beyond 100 units";

        EventManager::EnemyKilled(near.GetTransform());
        // Found by name because Turret returns just the controller; the mounted gun goes with its
        // vehicle.
        GetWorld().FindByName("Firer")->Destroy();
        near.GetOwner().Destroy();
        far.GetOwner().Destroy();
        RunFrames();
    }
}

TEST_F(TurretTest, AFiringTurretCoolsDownBeforeItCanBeSetOffAgain) {
    TurretController& turret = Turret("SpecialA1");
    Object listener;
    std::vector<float> durations;
    int available = 0;
    EventManager::OnUpdateSpecialTurretDuration.Add(
        Callback<void(float)>(&listener, [&](float value) { durations.push_back(value); }));
    // Both listeners are in place before the first frame, which is when the turret first reports
    // itself available.
    EventManager::OnSpecialTurretAvailable.Add(Callback<void(TurretType)>(&listener, [&](TurretType) { ++available; }));
    RunFrames();
    EXPECT_EQ(available, 1);
    EventManager::SpecialTurreFire();
    ASSERT_FALSE(durations.empty());
    EXPECT_EQ(durations.front(), 0);
    RunSeconds(5);
    // The value is the fraction of the firing time gone by: 5 of 10 seconds gives 0.5.
    EXPECT_NEAR(durations.back(), 0.5f, 0.02f);
    RunSeconds(5.2);
    EXPECT_FALSE(turret.IsFiring());
    EventManager::SpecialTurreFire();
    EXPECT_FALSE(turret.IsFiring()) << "a press while cooling down is ignored";
    RunSeconds(20);
    EXPECT_TRUE(turret.IsReady());
    // Once at the start and once after the cooldown; the ignored press brought no extra report.
    EXPECT_EQ(available, 2);
}
