/*
 * Bakes a walkable mesh over a walled yard and checks path queries on it and agents that walk it.
 * The fixture runs one frame so that the mesh exists before a test asks for anything. An agent is
 * then given a destination, and frames are run until it reports arrival, which also holds for an
 * agent that has no path. The wall forces routes from one half to the other through the gap in the
 * east, so a route's largest x shows whether it went round.
 */
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// A yard of 60 by 60 with a wall across it that leaves a gap at its east end, baked at the first frame.
class NavigationTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The wall is 48 long and centred at x = -6, so it runs from -30, the yard's west edge, to
        // 18. The gap is what remains up to the east edge at 30.
        Build(R"(
            - {name: Yard, layer: Ground, BoxCollider: {Size: [60, 1, 60], Center: [0, -0.5, 0]}}
            - {name: Wall, position: [-6, 0, 0], BoxCollider: {Size: [48, 4, 1], Center: [0, 2, 0]}}
            - {name: Ground, NavMeshSurface: {WalkableLayers: Ground, AgentRadius: 0.5}})");
        RunFrames();
    }

    Navigation& GetNavigation() { return GetWorld().Get<Navigation>(); }

    // The text in fields follows the Radius inside the same braces, so it has to begin with a
    // comma when it is not empty. The doubled braces are fmt's way to write single ones.
    NavAgent& BuildAgent(Vec3 at, const std::string& fields = "") {
        return Build<NavAgent>(
            fmt::format("{{position: [{}, {}, {}], NavAgent: {{Speed: 6, Radius: 0.5{}}}}}", at.x, at.y, at.z, fields));
    }
};

}

TEST_F(NavigationTest, AnAgentWalksRoundAWallToItsDestination) {
    ASSERT_TRUE(GetNavigation().HasMesh());
    // The point lies on top of the wall, 4 above the ground, so a search of 1.5 finds neither.
    EXPECT_FALSE(GetNavigation().SamplePosition({-6, 4, 0}, 1.5f)) << "the wall's top is no ground";
    // The point floats 0.7 above the ground, within the search distance of 1, and is brought down
    // onto the mesh.
    EXPECT_THAT(GetNavigation().SamplePosition({5, 0.7f, 5}, 1).value(), IsNear(Vec3(5, 0, 5), 0.3f));

    NavAgent& agent = BuildAgent({0, 0, -10});
    ASSERT_TRUE(agent.SetDestination({0, 0, 10}));
    EXPECT_FALSE(agent.HasArrived()) << "the path is still to be found";

    // Starts west of the whole yard, so it fails the check below if the agent was never seen near
    // the wall's line.
    float eastmostAtTheWall = -100;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec3 position = agent.GetTransform().Position();
            // The wall stands at z = 0, so x is recorded only while the agent passes that line.
            if (std::abs(position.z) < 1)
                eastmostAtTheWall = std::max(eastmostAtTheWall, position.x);
            return agent.HasArrived();
        },
        20));
    EXPECT_GT(eastmostAtTheWall, 18) << "it went through the gap";
    EXPECT_THAT(agent.GetTransform().Position(), IsNear(Vec3(0, 0, 10), agent.StoppingDistance + 0.2f));

    agent.ResetPath();
    // Without a path there is nowhere left to go, which counts as having arrived.
    EXPECT_TRUE(agent.HasArrived());
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavigationTest, APathGoesRoundTheWallAndStopsShortOfWhatCannotBeReached) {
    const std::vector<Vec3> path = GetNavigation().FindPath({0, 0, -10}, {0, 0, 10});
    // The straight line is blocked, so there has to be at least one corner between start and end.
    ASSERT_GE(path.size(), 3u);
    EXPECT_THAT(path.front(), IsNear(Vec3(0, 0, -10), 0.6f));
    EXPECT_THAT(path.back(), IsNear(Vec3(0, 0, 10), 0.6f));
    EXPECT_TRUE(std::any_of(path.begin(), path.end(), [](Vec3 corner) { return corner.x > 17; })) << "by the gap";

    const std::vector<Vec3> outside = GetNavigation().FindPath({0, 0, -10}, {0, 0, 40});
    ASSERT_FALSE(outside.empty()) << "the nearest reachable point is still a way";
    // The yard ends at z = 30, so the path stops there, 10 short of the goal.
    EXPECT_LT(outside.back().z, 30.5f);
    EXPECT_TRUE(GetNavigation().FindPath({0, 0, -100}, {0, 0, 10}).empty()) << "the start is off the mesh";
}

TEST_F(NavigationTest, AnAgentThatDoesNotMoveItsObjectOnlyWantsToGo) {
    NavAgent& agent = BuildAgent({0, 0, -10}, ", MovesObject: false");
    ASSERT_TRUE(agent.SetDestination({0, 0, 10}));
    RunFrames(3);

    EXPECT_THAT(agent.GetTransform().Position(), IsNear(Vec3(0, 0, -10), 1e-3f));
    // The agent steers towards the gap in the east while its object stays where it was.
    EXPECT_GT(agent.DesiredVelocity().x, 1) << "round the wall's east end";
    // Puts the object into the gap, as some other mover would do. From there the way on leads
    // north, which the agent shows only if it takes up the object's new place.
    agent.GetTransform().SetPosition({20, 0, -1});
    RunFrames();
    EXPECT_GT(agent.DesiredVelocity().z, 1) << "on from where its object was taken";
    // Even the straight line from (20, -1) to (0, 10) is 22.8 long.
    EXPECT_GT(agent.RemainingDistance(), 20);
}

TEST_F(NavigationTest, TheLessImportantAgentYields) {
    // Both walk the line z = 10 towards each other. The lower number counts as more important, so
    // the first keeps its line and the second swerves.
    NavAgent& first = BuildAgent({-12, 0, 10}, ", AvoidancePriority: 10");
    NavAgent& second = BuildAgent({12, 0, 10}, ", AvoidancePriority: 60");
    ASSERT_TRUE(first.SetDestination({12, 0, 10}));
    ASSERT_TRUE(second.SetDestination({-12, 0, 10}));

    float firstAside = 0, secondAside = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            firstAside = std::max(firstAside, std::abs(first.GetTransform().Position().z - 10));
            secondAside = std::max(secondAside, std::abs(second.GetTransform().Position().z - 10));
            return first.HasArrived() && second.HasArrived();
        },
        20));
    // With radii of 0.5 the centres have to pass about 1 apart: at most 0.3 comes from the first,
    // so the second gives at least 0.7.
    EXPECT_LT(firstAside, 0.3f);
    EXPECT_GT(secondAside, 0.7f);
}

TEST_F(NavigationTest, CallsOnADisabledOrOffMeshAgentDoNothing) {
    // One agent is far outside the yard and the other is on it but switched off; both have to
    // behave as if off the mesh.
    NavAgent& outside = BuildAgent({200, 0, 0});
    NavAgent& disabled = BuildAgent({0, 0, -10}, ", Enabled: false");
    for (NavAgent* agent : {&outside, &disabled}) {
        EXPECT_FALSE(agent->IsOnMesh());
        EXPECT_FALSE(agent->SetDestination({0, 0, 10}));
        agent->Stop();
        // Stop leaves no mark on an agent that is off the mesh.
        EXPECT_FALSE(agent->IsStopped());
        EXPECT_TRUE(agent->HasArrived());
    }

    NavAgent& agent = BuildAgent({0, 0, -10});
    ASSERT_TRUE(agent.SetDestination({10, 0, -10}));
    // Ten frames cover about 1 of the 10 units, so the agent is stopped well before its goal.
    RunFrames(10);
    agent.Stop();
    const Vec3 stoppedAt = agent.GetTransform().Position();
    RunFrames(10);
    EXPECT_THAT(agent.GetTransform().Position(), IsNear(stoppedAt, 0.05f));
    // A stopped agent keeps its path, unlike one that was reset, so it has not arrived and Resume
    // can carry on.
    EXPECT_FALSE(agent.HasArrived());
    agent.Resume();
    EXPECT_TRUE(RunUntil([&] { return agent.HasArrived(); }, 5));
}
