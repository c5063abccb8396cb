/*
 * Sets off special powers through EventManager::SpecialUsed and reads the outcome from the stock,
 * the targets' health and the objects in the world. The fixture answers OnRequestSpecialDamage in
 * place of a vehicle, with 250 for an airstrike and 105 for other powers, and the expected kills
 * rest on those numbers. The stock belongs to the shared Account, so tests compare it with a count
 * read beforehand. Effects play out over time, so frames or seconds are run between a press and
 * its check.
 */
#include "combat/CombatTest.h"
#include "combat/weapons/AirstrikeSpawner.h"
#include "combat/weapons/BombDrop.h"
#include "combat/weapons/FlamethrowerCollision.h"
#include "combat/weapons/FlamethrowerFire.h"
#include "combat/weapons/HomingMissileDrop.h"
#include "core/events/EventManager.h"
#include "flow/account/Account.h"

using namespace engine;

class PowersTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        // What the player's vehicle answers.
        EventManager::OnRequestSpecialDamage.Add(Callback<float(SpecialType)>(
            &playerStandIn, [](SpecialType type) { return type == SpecialType::Airstrike ? 250.0f : 105.0f; }));
    }

    // The damage callback is registered under this object's address, so it is a member and lives
    // as long as the fixture.
    Object playerStandIn;

    int Stock(SpecialType type) { return Account::Instance().SpecialPowerAmounts[type]; }
};

TEST_F(PowersTest, AnAirstrikeIsGivenBackWhenItCannotCome) {
    Build(R"({name: Camera, position: [0, 20, -30], rotation: [20, 0, 0], Camera: {}})");
    AirstrikeSpawner& spawner =
        Build<AirstrikeSpawner>("{name: Airstrikes, AirstrikeSpawner: {AircraftPrefab: /Weapons/Aircraft/Bomber}}");
    SceneObject& player = Firer({0, 0, 0});
    EventManager::RegisterPlayer(player.GetTransform());
    RunFrames();
    const int before = Stock(SpecialType::Airstrike);

    // The event itself takes nothing from the stock: an accepted use leaves the count alone and a
    // refused one adds one. Over the five presses the total therefore reads +1, +2, +2, +2, +3.
    EventManager::SpecialUsed(SpecialType::Airstrike, 1);
    EXPECT_EQ(Stock(SpecialType::Airstrike), before + 1) << "no target near";

    Health& target = Target("Target", {0, 0, 30}, 100);
    RunFrames();
    EventManager::SpecialUsed(SpecialType::Airstrike, 1);
    EXPECT_EQ(Stock(SpecialType::Airstrike), before + 2) << "too soon after the spawner woke";
    RunSeconds(3.1);
    // Had this press started the interval, the valid one right after it would be refused and the
    // count would rise.
    EventManager::SpecialUsed(SpecialType::Airstrike, 2);
    EXPECT_EQ(Stock(SpecialType::Airstrike), before + 2) << "an amount other than one is no use of the power";
    EventManager::SpecialUsed(SpecialType::Airstrike, 1);
    EXPECT_EQ(Stock(SpecialType::Airstrike), before + 2);
    EXPECT_TRUE(GetWorld().Find<BombDrop>()) << "the aircraft came";
    EventManager::SpecialUsed(SpecialType::Airstrike, 1);
    EXPECT_EQ(Stock(SpecialType::Airstrike), before + 3) << "a second within the interval";
    EXPECT_EQ(AirstrikeSpawner::FindClosedTarget(player.GetTransform(), 50).Get(), &target.GetTransform());
    (void)spawner;
}

TEST_F(PowersTest, ABomberDropsItsStickOnTheTargetAndAFighterSendsAMissile) {
    Health& target = Target("Target", {0, 0, 0}, 400);
    // The timed destroyer is taken off so that the aircraft, held by reference, outlasts the
    // checks below.
    BombDrop& bomber =
        Build<BombDrop>("{from: Weapons/Aircraft/Bomber, position: [0, 40, -12], TimedDestroyer: remove}");
    RunFrames();
    bomber.Use(target.GetTransform());
    EXPECT_TRUE(bomber.IsFiring());
    // Six steps of 0.35 make 2.1 seconds; the extra 0.05 puts the checks just past the last one.
    RunSeconds(6 * 0.35 + 0.05);
    EXPECT_FALSE(bomber.IsFiring());
    EXPECT_TRUE(bomber.IsReloading());
    bomber.Use(target.GetTransform());
    EXPECT_FALSE(bomber.IsFiring()) << "a use while reloading is ignored";
    // The first blast of 250 leaves 150 of the 400, and the second finishes it.
    ASSERT_TRUE(RunUntil([&] { return !target.IsAlive(); }, 3)) << "two blasts of the airstrike's damage";

    Health& next = Target("Next", {60, 0, 60}, 200);
    HomingMissileDrop& fighter =
        Build<HomingMissileDrop>("{from: Weapons/Aircraft/Fighter, position: [0, 30, 0], TimedDestroyer: remove}");
    RunFrames();
    // The fixture's answer for an airstrike, enough for one missile to kill the 200 health above.
    EXPECT_EQ(fighter.damage, 250);
    fighter.Use(next.GetTransform());
    EXPECT_TRUE(RunUntil([&] { return !next.IsAlive(); }, 8));
    EXPECT_TRUE(RunUntil([&] { return !fighter.IsFiring(); }, 5)) << "it may fire again after its reload";
}

TEST_F(PowersTest, FlamesBurnWhatTheyStrikeAndASecondPressIsGivenBackOnce) {
    Health& target = Target("Target", {0, 0, 14}, 150);
    SceneObject& vehicle = Firer({0, 0, 0});
    // Two guns, each with its flamethrower, hear every press.
    for (int gun = 0; gun < 2; ++gun)
        Build(R"({name: Gun, Gun: {FirePositions: [A, B]}, FlamethrowerFire: {},
            children: [{name: A, position: [-0.4, 1.4, 3]}, {name: B, position: [0.4, 1.4, 3]}]})")
            .SetParent(vehicle.GetTransform(), Keep::LocalPose);
    auto& flames = *vehicle.FindInChildren<FlamethrowerFire>();
    RunFrames();
    // One emitter for each fire position of its own gun, A and B; the other gun's flamethrower is
    // separate.
    ASSERT_EQ(flames.Emitters().size(), 2u);
    const int before = Stock(SpecialType::Flamethrower);

    EventManager::SpecialUsed(SpecialType::Flamethrower, 1);
    EXPECT_TRUE(flames.IsBurning());
    RunSeconds(0.5);
    EventManager::SpecialUsed(SpecialType::Flamethrower, 1);
    // Both flamethrowers hear the refused press, yet the count rises by one, not two.
    EXPECT_EQ(Stock(SpecialType::Flamethrower), before + 1);
    ASSERT_TRUE(RunUntil([&] { return !target.IsAlive(); }, 4)) << "streams of 105 a second";
    auto* collision = GetWorld().Find<FlamethrowerCollision>().Get();
    ASSERT_TRUE(collision);
    EXPECT_EQ(collision->DamagePerSecond(), 105);
    // More than ten and a half seconds have now passed since the first press; a further ten added
    // by the second would still be burning.
    RunSeconds(10);
    EXPECT_FALSE(flames.IsBurning()) << "the second press did not stretch the ten seconds";
}
