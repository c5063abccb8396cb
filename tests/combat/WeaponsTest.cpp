/*
 * Tries guns on their own and the groups that fire them: rotation limits, barrel pitch, volleys,
 * aimed and automatic fire, and special powers. Vehicle builds a firer, hangs two-muzzle guns on
 * it and fills in the group before any frame runs. Shots are then started by a direct command or
 * by an event, and judged by the number of live shells and the health of the targets. Fire rates
 * are waiting times in seconds, so the time run between shots decides which guns may fire.
 */
#include "combat/CombatTest.h"
#include "combat/weapons/Gun.h"
#include "combat/weapons/PlayerFireable.h"
#include "combat/weapons/SpecialFireable.h"
#include "combat/weapons/shells/HomingAirstrike.h"
#include "core/events/EventManager.h"

using namespace engine;

namespace {

/// A gun of two muzzles on its own vehicle root.
constexpr const char* TwoMuzzleGun = R"({name: Gun, Gun: {FirePositions: [A, B]},
    children: [{name: A, position: [-0.5, 2, 3]}, {name: B, position: [0.5, 2, 3]}]})";

}

class WeaponsTest : public CombatTest {
protected:
    /// A vehicle of the player's with a group of the given kind and the given guns.
    template <class Group = PlayerFireable>
    Group& Vehicle(ProjectileType type, int guns, float damage, float fireRate, bool controllable = true) {
        SceneObject& vehicle = Firer({0, 0, 0});
        Group& group = vehicle.Add<Group>();
        for (int index = 0; index < guns; ++index) {
            SceneObject& gun = Build(TwoMuzzleGun);
            // Keeping the local pose makes the muzzle positions in the text offsets from the
            // vehicle.
            gun.SetParent(vehicle.GetTransform(), Keep::LocalPose);
            group.Guns.push_back(gun.Find<Gun>());
        }
        group.ProjectileType = type;
        group.Controllable = controllable;
        group.SetGunValues(damage, fireRate, 300, false);
        // Run once the guns, the shell kind and the values are all in place, so the group's first
        // frame finds it complete.
        RunFrames();
        return group;
    }
};

TEST_F(WeaponsTest, AnArcIsMeasuredFromTheGunsYawAndWrapsThroughNorth) {
    struct Case {
        float localYaw;
        Vec2 limit;
        Vec2 arc;
        bool inverted;
    };
    // The arc is the limit moved by the gun's yaw: at 90, -60 to 60 becomes 30 to 150. At yaw 0
    // the lower bound wraps to 300 and lies above the upper one, which marks the arc inverted:
    // inside is then past 300 or below 60. A yaw of 0.005 still counts as zero for the wrap, while
    // 0.02 leaves the bound at -59.98 and the arc not inverted.
    for (const Case& each :
         {Case{0, {-60, 60}, {300, 60}, true}, Case{90, {-60, 60}, {30, 150}, false},
          Case{0.005f, {-60, 60}, {300, 60.005f}, true}, Case{0.02f, {-60, 60}, {-59.98f, 60.02f}, false}}) {
        // Doubled braces come out of fmt as single ones; the lone pair takes the yaw.
        Gun& gun = Build<Gun>(fmt::format("{{rotation: {}, Gun: {{HasRotationLimit: true}}}}", each.localYaw));
        gun.SetRotationLimit(each.limit);
        EXPECT_NEAR(gun.RotationLimit.x, each.arc.x, 1e-3);
        EXPECT_NEAR(gun.RotationLimit.y, each.arc.y, 1e-3);
        EXPECT_EQ(gun.IsInverted(), each.inverted);
    }

    Gun& front = Build<Gun>("{Gun: {HasRotationLimit: true}}");
    front.SetRotationLimit({-60, 60});
    struct Aim {
        float angle;
        bool inside;
        float wanted;
    };
    // The bounds themselves are outside: 60 and 300 are wanted angles but can't be attacked. An
    // aim outside goes to the nearer bound: 250 is 50 from 300 and 170 from 60, so it gets 300.
    for (const Aim& aim : {Aim{0, true, 0}, Aim{359, true, 359}, Aim{30, true, 30}, Aim{60, false, 60},
                           Aim{90, false, 60}, Aim{250, false, 300}, Aim{300, false, 300}}) {
        SCOPED_TRACE(aim.angle);
        front.Rotate(aim.angle);
        EXPECT_EQ(front.CanAttackAngle(), aim.inside);
        EXPECT_NEAR(front.DesiredY(), aim.wanted, 1e-3);
    }
}

TEST_F(WeaponsTest, OnlyTheRunningGunsOfThePlayerFollowTheCameraPitch) {
    const std::string gun = R"(Gun: {Barrels: [Barrel], PitchLimit: [-10, 20], FirePositions: [Barrel/Muzzle]},
        children: [{name: Barrel, children: [{name: Muzzle, position: [0, 0, 3]}]}])";
    // The two guns differ in name and tag alone, so the tag is what decides who follows the
    // camera.
    Gun& mine = Build<Gun>("{name: Mine, tag: Player, " + gun + "}");
    Gun& theirs = Build<Gun>("{name: Theirs, tag: Enemy, " + gun + "}");
    RunFrames();
    const auto pitch = [](Gun& each) { return each.Barrels[0]->GetTransform().LocalEuler().x; };
    EventManager::CameraPitchChanged(-7.5f);
    // A camera pitch of -7.5 takes the barrel to 20, one end of its PitchLimit. The opposite pitch
    // further down takes it to the other end, -10, which LocalEuler reports as 350.
    EXPECT_NEAR(pitch(mine), 20, 1e-3);
    EXPECT_NEAR(pitch(theirs), 0, 1e-3) << "an enemy's gun never hears the player's camera";

    mine.SetEnabled(false);
    EventManager::CameraPitchChanged(7.5f);
    EXPECT_NEAR(pitch(mine), 20, 1e-3) << "a disabled gun has left the hub";
    mine.SetEnabled(true);
    EventManager::CameraPitchChanged(7.5f);
    EXPECT_NEAR(pitch(mine), 350, 1e-3);
}

TEST_F(WeaponsTest, AVolleySharesItsDamageOverTheMuzzlesOfTheGunsThatAreReady) {
    PlayerFireable& group = Vehicle(ProjectileType::Cannons, 2, 100, 1);
    ASSERT_EQ(group.BarrelAmount(), 4);
    Health& target = Target("Target", {0, 0, 60}, 1000);
    RunFrames();
    // CanAttack is more than a question: when it says yes, the gun's waiting time starts, so this
    // stands for a shot and keeps the second gun out of the volley.
    group.Guns[1]->CanAttack(1);
    group.OnFireCommand({0, 1, 60}, nullptr, true);
    EXPECT_EQ(Live(ProjectileType::Cannons), 2) << "the second gun fired a moment ago";
    ASSERT_TRUE(RunUntil([&] { return target.CurrentHealth() <= 950; }, 2));
    // The 100 is shared over four muzzles, 25 each. The two shells of the ready gun take 50, and
    // the share of the other gun is not made up.
    EXPECT_EQ(target.CurrentHealth(), 950);

    group.OnFireCommand({0, 1, 60}, nullptr, true);
    RunFrames();
    EXPECT_EQ(Live(ProjectileType::Cannons), 0) << "neither gun is ready again within a second";

    group.ProjectileType = ProjectileType::None;
    // Longer than the fire rate of 1, so both guns are ready again and the missing shell kind is
    // the one thing holding fire.
    RunSeconds(1.1);
    group.OnFireCommand({0, 1, 60}, nullptr, true);
    group.Attack({0, 1, 60}, nullptr, true, false);
    RunFrames();
    EXPECT_EQ(Live(ProjectileType::Cannons), 0) << "a group without a shell kind never fires";
}

TEST_F(WeaponsTest, TheFireInputKillsTheTargetAndLeadsOnlyEnemyTanksOnTheEasiestDifficulty) {
    PlayerFireable& group = Vehicle(ProjectileType::Cannons, 1, 60, 0.2f);
    Health& target = Target("Target", {0, 0, 120}, 100, "EnemyHealth, DestroyMaterial: Materials/Dissolve");
    RunFrames();
    EXPECT_EQ(group.GetProjectedPosition(), Vec3(0)) << "nothing is led before there is a target";
    EventManager::TargetChanged(target.GetTransform());
    EXPECT_EQ(group.GetProjectedPosition(), Vec3(0)) << "only enemy tanks are led";
    Object listener;
    int fired = 0;
    EventManager::OnGunsFired.Add(Callback<void(float)>(&listener, [&](float) { ++fired; }));
    ASSERT_TRUE(RunUntil(
        [&] {
            // Sent at every check, like a held button; the group's fire rate of 0.2 sets the pace
            // of the shots.
            EventManager::FireInput();
            return !target.IsAlive();
        },
        5));
    // A volley of 60 can't kill 100 health, so at least two must have been reported.
    EXPECT_GE(fired, 2);
    // The group is a component of the vehicle itself, so its transform is the firer's.
    EXPECT_EQ(target.lastAttacker.Get(), &group.GetTransform());
}

TEST_F(WeaponsTest, AnAutomaticGroupFindsAndKillsTheWeakestEnemyInItsSphere) {
    // Not controllable, so the group picks its targets and fires without any input from the test.
    PlayerFireable& group = Vehicle(ProjectileType::SmallCannons, 1, 30, 0.3f, false);
    Health& strong = Target("Strong", {-20, 0, 60}, 300);
    // Strong and Weak are equally far away, about 63, so health makes the choice. Distant is
    // weaker than both and would come first if the sphere, set by the range of 300, reached it.
    Health& weak = Target("Weak", {20, 0, 60}, 60);
    Health& distant = Target("Distant", {0, 0, 400}, 10);
    ASSERT_TRUE(RunUntil([&] { return !weak.IsAlive(); }, 10));
    EXPECT_EQ(distant.CurrentHealth(), 10) << "beyond the sphere";
    EXPECT_TRUE(RunUntil([&] { return strong.CurrentHealth() < 300; }, 10)) << "then the next";
    EXPECT_TRUE(group.GetOwner().FindChild("EnemyDetectionMainGunsA1"));
}

TEST_F(WeaponsTest, TorpedoesFanOutAheadAndAMissileFindsALivingEnemyByItself) {
    SpecialFireable& torpedoes = Vehicle<SpecialFireable>(ProjectileType::Torpedo, 1, 0, 0);
    torpedoes.SpecialPowerType = SpecialType::Torpedo;
    torpedoes.InitializeSpecial(35);
    EXPECT_EQ(torpedoes.Damage(), 52.5f);
    // One muzzle is taken away and the group is told straight after, because its barrel count
    // dates from when the gun still had two.
    torpedoes.GetOwner().FindChild("Gun")->Find<Gun>()->FirePositions.pop_back();
    torpedoes.OnMyGunUpdated();
    // Twenty to each side at about 300 ahead is some 3.8 degrees off the middle, where the outer
    // torpedoes of the fan should arrive.
    Health& left = Target("Left", {-20, 0, 303.5f}, 100);
    Health& middle = Target("Middle", {0, 0, 303.5f}, 100);
    Health& right = Target("Right", {20, 0, 303.5f}, 100);
    RunFrames();
    // Every group hears this event and must answer to its own power type alone, so an airstrike
    // launches no torpedo.
    EventManager::SpecialUsed(SpecialType::Airstrike, 1);
    EXPECT_EQ(Live(ProjectileType::Torpedo), 0);
    EventManager::SpecialUsed(SpecialType::Torpedo, 1);
    EXPECT_EQ(Live(ProjectileType::Torpedo), 3);
    ASSERT_TRUE(RunUntil([&] { return Live(ProjectileType::Torpedo) == 0; }, 9));
    // Each target has lost 52.5 exactly once: every torpedo carries the full damage, and none
    // struck the same target as another.
    for (const Health* each : {&left, &middle, &right})
        EXPECT_NEAR(each->CurrentHealth(), 100 - 52.5f, 1e-3) << each->GetOwner().Name();

    // More than the 47.5 each has left, so all three die and can't draw the missile.
    for (Health* each : {&left, &middle, &right})
        each->TakeDamage(100);

    // The missile's shell finds its own target: the only living foe.
    SpecialFireable& missiles = Vehicle<SpecialFireable>(ProjectileType::HomingMissile, 1, 0, 0);
    missiles.SpecialPowerType = SpecialType::Missile;
    missiles.InitializeSpecial(200);
    // Stands to the side of the gun's forward line, so the missile has to turn to reach it.
    Health& foe = Target("Foe", {30, 0, 150}, 150, "EnemyHealth, DestroyMaterial: Materials/Dissolve");
    RunFrames();
    EventManager::SpecialUsed(SpecialType::Missile, 1);
    EXPECT_TRUE(RunUntil([&] { return !foe.IsAlive(); }, 10));
}
