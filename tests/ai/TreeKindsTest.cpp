/*
 * Plays the tank roles Invader, Patrol, Defender, Ambush and the boss one by one and judges each
 * by where the tank drives and whether the player gets hurt. A role is chosen in the SetAI part of
 * the placed unit, and its goal or route is filled in right after placing. Distances are flat, and
 * largest or smallest values are gathered over the frames, so that a brief lapse between start and
 * end also counts.
 */
#include "ai/BattleFixture.h"
#include "ai/setup/SetAI.h"
#include "combat/damage/Health.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <cmath>

using namespace engine;

namespace {

/// The parts that the trees play, each on the real land with the player's tank standing where the test puts it.
class TreeKindsTest : public BattleFixture {
protected:
    /// A player that outlives the test.
    SceneObject& StandingPlayer(float x, float z) {
        SceneObject& player = PlacePlayer(x, z);
        // Hurt compares current with starting health, so the reset has to follow the raise;
        // otherwise the player would count as hurt from the start.
        Health& health = *player.Find<Health>();
        health.StartHealth = 1e6f;
        health.ResetHealth();
        return player;
    }

    /// Runs the seconds, calling the watcher after each frame.
    void Watch(double seconds, const std::function<void()>& watcher) {
        // Counts 60 frames to the second, so 15 seconds are 900 calls of the watcher.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            watcher();
        }
    }

    // True from the first point of damage on; it relies on the health having been reset to its
    // starting value.
    static bool Hurt(SceneObject& player) {
        const Ref<Health> health = player.Find<Health>();
        return health->CurrentHealth() < health->StartHealth;
    }
};

TEST_F(TreeKindsTest, TwentyTanksCrossTheVillageAndNoneStaysStuck) {
    // Four columns of five on the village's west side, each tank with a goal of its own on the east side, so that
    // they cross among the houses, the church and each other.
    struct Crossing {
        Ref<SceneObject> tank;
        Vec3 goal;
        bool arrived = false;
    };
    std::vector<Crossing> crossings;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column) {
            const float z = -290 + row * 14.0f;
            // Each tank has 160 m to go eastwards. Goals are at least 12 m apart, so the arrival
            // circles of 6 m around them do not overlap and a tank waiting at its goal leaves the
            // next one free.
            SceneObject& goal = Marker(fmt::format("Goal{}{}", row, column), 320 + column * 12.0f, -300 + row * 18.0f);
            SceneObject& tank =
                Place("Enemies/German_PanzerIII", 160 + column * 12.0f, z, 90, "SetAI: {aiType: Invader}");
            tank.Find<SetAI>()->InvaderAttackPosition = goal.GetTransform();
            crossings.push_back({tank, goal.GetTransform().Position()});
        }
    const bool all = RunUntil(
        [&] {
            bool done = true;
            for (Crossing& each : crossings) {
                // Arrival is remembered, since a tank may be pushed off its goal again by those
                // that come after it. The loop runs on past tanks still under way, so that every
                // arrival is noted in its own frame.
                each.arrived = each.arrived || FlatDistance(*each.tank, each.goal) < 6;
                done = done && each.arrived;
            }
            return done;
        },
        150);
    // Run whether or not all arrived, so that a failure names each tank left behind and where it
    // stands.
    for (const Crossing& each : crossings)
        EXPECT_TRUE(each.arrived) << each.tank->Name() << " stuck at "
                                  << testing::PrintToString(each.tank->GetTransform().Position()) << ", "
                                  << FlatDistance(*each.tank, each.goal) << " m short";
    EXPECT_TRUE(all);
}

TEST_F(TreeKindsTest, APatrolDrivesItsRoundAndLeavesItForAPlayerWhoComesNear) {
    SceneObject& tank = Place("Enemies/German_PanzerIII", -230, -200, 0, "SetAI: {aiType: Patrol}");
    // With the starting place these points make a square of 40 m. They have to be reached in this
    // order, and the second lap shows that the round closes from the last point back to the first.
    std::vector<Ref<SceneObject>> round{Marker("North", -230, -160), Marker("East", -190, -160),
                                        Marker("South", -190, -200)};
    tank.Find<SetAI>()->PatrolWayPoints = round;
    for (int lap = 0; lap < 2; ++lap)
        for (const Ref<SceneObject>& point : round)
            ASSERT_TRUE(RunUntil([&] { return FlatDistance(tank, point->GetTransform().Position()) < 6; }, 30))
                << "lap " << lap << " reaches " << point->Name();

    // Some 45 m from the last point of the round, where the tank has just arrived.
    SceneObject& player = StandingPlayer(-210, -240);
    const auto distance = [&] { return FlatDistance(tank, player.GetTransform().Position()); };
    EXPECT_TRUE(RunUntil([&] { return distance() < 50 && Hurt(player); }, 40)) << "fights, at " << distance() << " m";
}

TEST_F(TreeKindsTest, ADefenderHoldsItsGroundAndFightsOnlyWithinItsLeash) {
    SceneObject& tank = Place("Enemies/German_PanzerIV", -250, -200, 180, "SetAI: {aiType: Defender}");
    SceneObject& player = StandingPlayer(-250, -330);
    const Vec3 home = tank.GetTransform().Position();
    float strayed = 0;
    // The player is 130 m away during this time.
    Watch(15, [&] { strayed = std::max(strayed, FlatDistance(tank, home)); });
    EXPECT_LT(strayed, 5) << "stays home while the player is far off";

    // A defender nearer the player goes out to it, though never beyond its leash.
    SceneObject& near = Place("Enemies/German_PanzerIV", -250, -292, 180, "SetAI: {aiType: Defender}");
    const Vec3 nearHome = near.GetTransform().Position();
    // The variable is shared with the first defender, so it starts again for this one, which
    // stands 38 m from the player.
    strayed = 0;
    const bool engaged = RunUntil(
        [&] {
            strayed = std::max(strayed, FlatDistance(near, nearHome));
            // Damage alone could come from a tank that stays put; more than 2 m of straying shows
            // that it went out as well.
            return Hurt(player) && strayed > 2;
        },
        30);
    EXPECT_TRUE(engaged) << "engages, strayed " << strayed << " m";
    EXPECT_LT(strayed, 45);
}

TEST_F(TreeKindsTest, AnAmbushWaitsStillUntilThePlayerComesNearOrItIsShot) {
    SceneObject& player = StandingPlayer(-250, -330);
    SceneObject& far = Place("Enemies/German_PanzerIV", -250, -200, 180, "SetAI: {aiType: Ambush}");
    // About 58 m from the player, against 130 m for the other.
    SceneObject& near = Place("Enemies/German_PanzerIV", -200, -300, 240, "SetAI: {aiType: Ambush}");
    const Vec3 farStart = far.GetTransform().Position();
    const Vec3 nearStart = near.GetTransform().Position();
    EXPECT_TRUE(RunUntil([&] { return FlatDistance(near, nearStart) > 5; }, 20)) << "springs when the player is near";
    // Both have had the same time, so the difference between them comes from distance alone.
    EXPECT_LT(FlatDistance(far, farStart), 2) << "the far one lies still";

    // A shot from the player springs the far one too.
    Health& health = *far.Find<Health>();
    // The attacker is named before the damage, so that a reaction to the hit can already see who
    // fired.
    health.lastAttacker = player.GetTransform();
    health.Damage(5);
    EXPECT_TRUE(RunUntil([&] { return FlatDistance(far, farStart) > 5; }, 20)) << "springs when shot";
}

TEST_F(TreeKindsTest, ABossDrivesToItsAttackPositionFirstThenFightsFromFurtherOut) {
    SceneObject& post = Marker("Post", -200, -200);
    SceneObject& boss = Place("Enemies/Boss_Demolisher", -160, -140, 180, "SetAI: {MoveToAttackPosition: true}");
    boss.Find<SetAI>()->InvaderAttackPosition = post.GetTransform();
    SceneObject& player = StandingPlayer(-290, -290);
    // A straight drive at the player would pass about 9 m from the post, so the limit of 4 m shows
    // that the boss really went there first.
    ASSERT_TRUE(RunUntil([&] { return FlatDistance(boss, post.GetTransform().Position()) < 4; }, 40))
        << "reaches its post";
    const auto distance = [&] { return FlatDistance(boss, player.GetTransform().Position()); };
    ASSERT_TRUE(RunUntil([&] { return distance() < 90; }, 60)) << "closes in, at " << distance() << " m";
    float nearest = 1e9f;
    Watch(30, [&] { nearest = std::min(nearest, distance()); });
    // The standard tank's test allows any distance above 10 m; the boss must stay beyond 25.
    EXPECT_GT(nearest, 25) << "keeps its distance";
    EXPECT_TRUE(Hurt(player)) << "and fires";
}

}
