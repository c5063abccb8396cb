/*
 * Lets computer-driven tanks play out short fights and drives, then judges them from outside by
 * flat distance, health and throttle. Most tests place units with the fixture's helpers and poll a
 * condition with RunUntil, whose last argument limits the wait in seconds. The final test calls
 * the driver by hand instead and reads the inputs it leaves on the wheels.
 */
#include "ai/BattleFixture.h"
#include "ai/setup/SetAI.h"
#include "ai/units/EnemyTankAI.h"
#include "combat/damage/Health.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

using EnemyTankTest = BattleFixture;

TEST_F(EnemyTankTest, AStandardTankFindsAPlayerWhoStandsStillAndDestroysIt) {
    // Either may be gone by the time it is looked at: the player's vehicle when it is destroyed.
    const Ref<SceneObject> player = PlacePlayer(-250, -240, 90);
    const Ref<SceneObject> enemy = Place("Enemies/German_PanzerIV", -160, -170, 180);
    RunSeconds(1);
    ASSERT_TRUE(enemy);
    EXPECT_EQ(enemy->Name(), "German_PanzerIV Standard");
    // The two start about 114 m apart (90 by 70), so 60 m takes real driving. The player is tested
    // before it is dereferenced, and one who is already destroyed counts as reached.
    ASSERT_TRUE(RunUntil([&] { return !player || FlatDistance(*enemy, player->GetTransform().Position()) < 60; }, 40))
        << "closes in";
    // With the vehicle already gone there is no Health to find, and the null makes the next wait
    // succeed at once.
    const Ref<Health> health = player ? player->Find<Health>() : nullptr;
    EXPECT_TRUE(RunUntil([&] { return !health || !health->IsAlive(); }, 120)) << "destroys the player";
}

TEST_F(EnemyTankTest, AStandardTankClosesInOnAPlayerWhoComesLaterThenCirclesAndFires) {
    // The tank is on the field before the player's vehicle is built, as when a mission's enemies wait for it.
    const Ref<SceneObject> enemy = Place("Enemies/German_PanzerIV", -160, -170, 180);
    RunSeconds(1);
    const Ref<SceneObject> player = PlacePlayer(-250, -240, 90);
    const Ref<Health> health = player->Find<Health>();
    // Raised so that the player lasts through the circling. The reset brings the current health up
    // to it; otherwise the last check would pass without a shot.
    health->StartHealth = 1e6f;
    health->ResetHealth();
    const auto distance = [&] { return FlatDistance(*enemy, player->GetTransform().Position()); };
    ASSERT_TRUE(RunUntil([&] { return distance() < 60; }, 40)) << "closes in, still at " << distance() << " m";

    // Circling: it keeps its distance, neither ramming nor leaving, and goes round.
    float nearest = 1e9f, farthest = 0, swept = 0;
    const auto bearing = [&] {
        const Vec3 offset = enemy->GetTransform().Position() - player->GetTransform().Position();
        return std::atan2(offset.x, offset.z);
    };
    float last = bearing();
    for (int second = 0; second < 30; ++second) {
        RunSeconds(1);
        nearest = std::min(nearest, distance());
        farthest = std::max(farthest, distance());
        const float now = bearing();
        // The remainder takes the short way across the seam at pi: from 3.1 to -3.1 the plain
        // difference is -6.2, but the step counts as about 0.08. Steps add up whichever way the
        // tank goes round.
        swept += std::abs(std::remainder(now - last, 2 * 3.14159265f));
        last = now;
    }
    EXPECT_GT(nearest, 10) << "never rams";
    EXPECT_LT(farthest, 65);
    // 2 radians are about 115 degrees of the circle.
    EXPECT_GT(swept, 2.0f) << "goes round the player";
    EXPECT_LT(health->CurrentHealth(), health->StartHealth) << "fires while it circles";
}

TEST_F(EnemyTankTest, AStandardTankTurnsOnWhoeverShootsIt) {
    const Ref<SceneObject> player = PlacePlayer(-250, -330, 0);
    const Ref<Health> health = player->Find<Health>();
    health->StartHealth = 1e6f;
    health->ResetHealth();
    // The player stands 130 m straight ahead and the sniper 100 m to the side, so coming within 45
    // m of the sniper means turning away from the player.
    SceneObject& enemy = Place("Enemies/German_PanzerIV", -250, -200, 180);
    SceneObject& sniper = Marker("Sniper", -150, -200);
    RunSeconds(3);
    Health& hull = *enemy.Find<Health>();
    const auto shoot = [&] {
        // Set before the damage, so that whatever reacts to the hit already finds the sniper as
        // its source.
        hull.lastAttacker = sniper.GetTransform();
        hull.Damage(1);
    };
    shoot();
    int frames = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            if (++frames % 120 == 0)
                shoot();
            return FlatDistance(enemy, sniper.GetTransform().Position()) < 45;
        },
        30))
        << "goes for the one who shoots it, at " << FlatDistance(enemy, sniper.GetTransform().Position()) << " m";
}

TEST_F(EnemyTankTest, ATankThatRunsIntoAWallBacksOffAndDrivesOnAgain) {
    // The wall comes after the navigation mesh was made, so the path runs through it, as it would through a wreck.
    SceneObject& tank = Place("Enemies/German_PanzerIII", -250, -240, 0, "SetAI: {aiType: Invader}");
    // The tank faces +z, so z alone measures its progress: the wall stands 15 m ahead, the goal 50
    // m.
    SceneObject& goal = Marker("Goal", -250, -190);
    tank.Find<SetAI>()->InvaderAttackPosition = goal.GetTransform();
    Build(
        fmt::format("{{name: Wall, position: [-250, {}, -225], BoxCollider: {{Size: [14, 4, 1], Center: [0, 2, 0]}}}}",
                    GroundAt(-250, -225)));
    EnemyTankAI& driver = *tank.Find<EnemyTankAI>();
    float furthest = -1e9f;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Updated before the answer is given, so that it includes the frame in which reversing
            // starts; backing off is measured from this point.
            furthest = std::max(furthest, tank.GetTransform().Position().z);
            return driver.Drivebackwards();
        },
        20))
        << "reverses when its front meets the wall";
    EXPECT_TRUE(RunUntil([&] { return tank.GetTransform().Position().z < furthest - 1; }, 5)) << "and backs off";
    EXPECT_TRUE(RunUntil([&] { return !driver.Drivebackwards(); }, 10)) << "then drives on";
}

TEST_F(EnemyTankTest, TheDriverTurnsTheAgentsWishIntoThrottleSteeringAndBrake) {
    SceneObject& enemy = Place("Enemies/German_PanzerIII", -250, -240, 0, "SetAI: {assignAiType: false}");
    RunFrames(2);
    EnemyTankAI& driver = *enemy.Find<EnemyTankAI>();
    WheeledVehicle& wheels = *enemy.Find<WheeledVehicle>();
    driver.Navigation();
    EXPECT_EQ(wheels.BrakeInput, 1) << "stands without a path";
    EXPECT_EQ(wheels.ThrottleInput, 0);

    // Straight behind: a sharp turn gets half throttle at low speed.
    driver.Navigator->SetDestination(enemy.GetTransform().Position() - Vec3(0, 0, 40));
    // Until the agent wishes for some speed there is no direction to normalise in the expected
    // throttle.
    ASSERT_TRUE(RunUntil([&] { return Length(driver.Navigator->DesiredVelocity()) > 0.2f; }, 2));
    driver.Navigation();
    EXPECT_EQ(wheels.BrakeInput, 0);
    // A wish straight behind has a dot product of -1, which gives 1 - 0.5 = 0.5; one square to the
    // side would give 1.
    EXPECT_NEAR(wheels.ThrottleInput,
                1 - 0.5f *
                        std::abs(Dot(Normalized(driver.Navigator->DesiredVelocity()), enemy.GetTransform().Forward())),
                0.05f);
    driver.CanBrakeSharpTurns = false;
    driver.Navigation();
    EXPECT_EQ(wheels.ThrottleInput, 1);
    // The destination stays as it was, so the full reverse comes from this state and not from the
    // path.
    driver.StartDrivingBack();
    driver.Navigation();
    EXPECT_EQ(wheels.ThrottleInput, -1) << "reverses with mirrored steering";
    driver.ResetDrivingBack();
    EXPECT_FALSE(driver.Drivebackwards());
}

}
