/*
 * Runs small behaviour trees, written as YAML inside the tests, frame by frame and checks which
 * tasks start, tick and end. The tests hold no pointer to the tasks, so a Probe reports through
 * file-wide variables and through a shared variable that is read back from the tree. A tree's
 * content has to be added before an object that names it is built. Later tests cover variables and
 * globals, the messages for faulty content, walking to a target and the sight query.
 */
#include "engine/behavior/BehaviorTree.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/behavior/Shared.h"
#include "engine/behavior/TreeAsset.h"
#include "engine/behavior/movement/Sight.h"
#include "engine/content/Library.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Starts and ends of the probes in the order in which they happened, as "start left" or "end
// left".
std::vector<std::string> journal;
size_t seenLast = 0;
std::map<std::string, int> ticksWhenCreated;

/// Runs until aborted, counting its ticks into a shared value and noting when it starts and ends.
class Probe : public ActionTask {
public:
    std::string name;
    SharedInt ticks;
    SharedObjects seen;

    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("name", &Probe::name);
        type.Field("ticks", &Probe::ticks);
        type.Field("seen", &Probe::seen);
    }

protected:
    // Notes the bound value at creation, which tells a test what writes came before the tasks were
    // made.
    void OnCreated() override { ticksWhenCreated[name] = ticks.Get(); }
    void OnStarted() override { journal.push_back("start " + name); }
    TaskStatus OnTick() override {
        ticks.Set(ticks.Get() + 1);
        // Holds the count from whichever probe ticked last, so it means something only while a
        // single probe runs.
        seenLast = seen.Items().size();
        return TaskStatus::Running;
    }
    void OnEnded() override { journal.push_back("end " + name); }
};

class BehaviorTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GetWorld().Types().Add<Probe>();
        // The journal is no part of the fixture and outlives a test, so entries of an earlier one
        // would spoil the exact lists compared below.
        journal.clear();
    }

    BehaviorTrees& GetTrees() { return GetWorld().Get<BehaviorTrees>(); }

    // The text in fields is pasted straight after the tree's name, so it has to begin with a comma
    // when it is not empty.
    BehaviorTree& BuildTree(const std::string& name, const std::string& yaml, const std::string& fields = "") {
        AddContent("trees/" + name + ".yaml", yaml);
        return Build<BehaviorTree>("{name: Unit, BehaviorTree: {Tree: " + name + fields + "}}");
    }
};

}

TEST_F(BehaviorTest, AParallelRunsItsChildrenTogetherUntilAnEventAbortsIt) {
    BehaviorTree& tree = BuildTree("Guard", R"(
        variables: {Left: {Int: 0}, Right: {Int: 0}, Mode: {Text: calm}}
        root:
          Selector:
            children:
              - Sequence:
                  abort: LowerPriority
                  children:
                    - HasReceivedEvent: {event: OnPlayerDeath}
                    - SetVariable: {variable: Mode, value: mourning}
                    - Idle
              - Parallel:
                  children:
                    - Probe: {name: left, ticks: {var: Left}}
                    - Probe: {name: right, ticks: {var: Right}}
        )");
    // No event has come yet, so the Sequence fails at its first child and the Selector goes on to
    // the Parallel, which ticks both probes once a frame: 3 frames, 3 ticks.
    RunFrames(3);
    EXPECT_EQ(tree.GetVariable("Left").AsInt(), 3);
    EXPECT_EQ(tree.GetVariable("Right").AsInt(), 3);

    GetTrees().SendEvent("OnPlayerDeath");
    RunFrames(2);
    // Still 3, although two more frames ran: the abort ended the probes before they could tick
    // again.
    EXPECT_EQ(tree.GetVariable("Left").AsInt(), 3);
    EXPECT_EQ(tree.GetVariable("Mode").AsText(), "mourning");
    // Both starts come before either end, so the probes ran side by side and not in turn.
    EXPECT_THAT(journal, ElementsAre("start left", "start right", "end left", "end right"));
    // Idle does not finish, which keeps the Sequence and with it the tree running.
    EXPECT_TRUE(tree.IsExecuting());
}

TEST_F(BehaviorTest, ASelfAbortGoesBackWhenAnEarlierConditionChanges) {
    BehaviorTree& tree = BuildTree("Sentry", R"(
        variables: {Alarm: {Bool: false}}
        root:
          Selector:
            children:
              - Sequence:
                  abort: Self
                  children:
                    - CompareVariable: {variable: Alarm, value: "false"}
                    - Probe: {name: patrol}
              - Probe: {name: alarm}
        )");
    RunFrames(2);
    // The condition has already succeeded and the patrol does not finish by itself. Without the
    // abort the Sequence would stay in the patrol and the change would go unnoticed.
    tree.SetVariable("Alarm", true);
    RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("start patrol", "end patrol", "start alarm"));

    tree.Stop();
    // No frame runs between Stop and this check, so Stop itself has to end the running task.
    EXPECT_THAT(journal.back(), "end alarm");
    EXPECT_FALSE(tree.IsExecuting());
}

TEST_F(BehaviorTest, VariablesWrittenBeforeBindingSurviveAndGlobalListsAreShared) {
    AddContent("trees/Hunter.yaml", R"(
        variables: {Target: Object, Speed: {Float: 20}, Ticks: Int}
        root: {Probe: {name: hunt, ticks: {var: Ticks}, seen: {var: Targets, global: true}}}
        )");
    // The component names no tree yet, so nothing has declared Target or Speed when they are
    // written.
    BehaviorTree& tree = Build<BehaviorTree>("{name: Unit, BehaviorTree: {}}");
    SceneObject& prey = Build("{name: Prey}");
    tree.SetVariable("Target", &prey);
    tree.SetVariable("Speed", 35.0f);
    auto targets = std::make_shared<ObjectList>();
    GetTrees().SetGlobal("Targets", targets);

    tree.Bind(GetWorld().GetLibrary().FindAsset<TreeAsset>("Hunter"));
    // Written after Bind but before the next frame, and the tasks still have to see it when they
    // are created.
    tree.SetVariable("Ticks", 7);
    RunFrames();
    EXPECT_EQ(tree.GetVariable("Target").AsObject().Get(), &prey);
    // The 35 written early wins over the default of 20 in the tree.
    EXPECT_EQ(tree.GetVariable("Speed").AsFloat(), 35);
    EXPECT_EQ(ticksWhenCreated["hunt"], 7) << "tasks are created after what the binding's frame wrote";
    // One frame is one tick, so 7 becomes 8.
    EXPECT_EQ(tree.GetVariable("Ticks").AsInt(), 8);

    EXPECT_EQ(seenLast, 0u);
    // The list is changed through the test's own pointer, with no second SetGlobal; a copy taken
    // at binding would stay empty.
    targets->push_back(&prey);
    RunFrames();
    EXPECT_EQ(seenLast, 1u) << "the task sees the publisher's list itself";

    AddContent("scenes/NextBattle.yaml", "[]");
    GetWorld().GetScenes().Load("NextBattle");
    ASSERT_TRUE(RunUntil([&] { return !GetWorld().GetScenes().IsBusy(); }));
    // The test still holds the list through targets, so what has gone is the global's entry and
    // not merely an expired list.
    EXPECT_FALSE(GetTrees().FindGlobal("Targets"));
}

TEST_F(BehaviorTest, MistakesInATreeNameTheirPlace) {
    // Dance stands on the fourth line of this text, which is the line number expected in the
    // message.
    AddContent("trees/Broken.yaml", "root:\n  Sequence:\n    children:\n      - Dance: {}\n");
    AddContent("trees/BadKind.yaml", "variables: {Speed: Fast}\nroot: Idle\n");
    const auto failure = [&](const char* path) {
        try {
            GetWorld().GetLibrary().FindAsset<TreeAsset>(path);
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_THAT(failure("Broken"), HasSubstr("Broken.yaml:4"));
    // This asks for the same broken tree a second time: a failed load has to fail again with its
    // message, not hand back something remembered.
    EXPECT_THAT(failure("Broken"), HasSubstr("'Dance' is no behaviour task"));
    EXPECT_THAT(failure("BadKind"), HasSubstr("'Fast' is no kind of variable"));
}

TEST_F(BehaviorTest, ASeekTreeWalksItsUnitToTheTarget) {
    Build(R"(
        - {name: Yard, layer: Ground, BoxCollider: {Size: [40, 1, 40], Center: [0, -0.5, 0]}}
        - {name: Ground, NavMeshSurface: {WalkableLayers: Ground, AgentRadius: 0.5}}
        - {name: Flag, position: [10, 0, 5]})");
    // The mesh has to be baked from the Yard's collider, whose top is at height 0, before the unit
    // with its agent is built.
    RunFrames();
    AddContent("trees/Go.yaml", "variables: {Goal: Object}\nroot: {Seek: {target: {var: Goal}, speed: 8}}\n");
    SceneObject& unit = Build("{name: Unit, NavAgent: {Radius: 0.5}, BehaviorTree: {Tree: Go}}");
    BehaviorTree& tree = *unit.Find<BehaviorTree>();
    tree.SetVariable("Goal", GetWorld().FindByName("Flag"));

    // The flag is about 11.2 away, which takes some 1.4 seconds at speed 8, so the limit of 5
    // leaves ample room.
    ASSERT_TRUE(RunUntil([&] { return !tree.IsExecuting(); }, 5));
    EXPECT_EQ(tree.LastStatus(), TaskStatus::Success);
    EXPECT_THAT(unit.GetTransform().Position(), IsNear(Vec3(10, 0, 5), 0.8f));
    // The speed given to the Seek task ends up on the agent that does the walking.
    EXPECT_EQ(unit.Find<NavAgent>()->Speed, 8);
}

TEST_F(BehaviorTest, SightNeedsDistanceAngleAndAClearLine) {
    // Wall and Fence mirror each other, each halfway along the line to a target 28.3 away at 45
    // degrees. Distance and angle admit both targets, so the difference lies in the Fence's layer,
    // which the query is told to ignore.
    Build(R"(
        - {name: Wall, position: [-10, 0, 10], BoxCollider: {Size: [4, 4, 1]}}
        - {name: Fence, layer: Ignore Raycast, position: [10, 0, 10], BoxCollider: {Size: [4, 4, 1]}}
        - {name: Ahead, layer: Enemy, position: [0, 0, 30], SphereCollider: {}}
        - {name: Hidden, layer: Enemy, position: [-20, 0, 20], SphereCollider: {}}
        - {name: BeyondFence, layer: Enemy, position: [20, 0, 20], SphereCollider: {}}
        - {name: Behind, layer: Enemy, position: [0, 0, -5], SphereCollider: {}}
        - {name: Near, layer: Enemy, position: [2, 0, 12], SphereCollider: {}})");
    SceneObject& viewer = Build("{name: Viewer}");
    RunFrames();
    SightQuery sight{{}, 120, 50, {}, GetWorld().GetLayers().Mask({"Ignore Raycast"})};

    const std::vector<std::pair<const char*, bool>> cases = {
        {"Ahead", true}, {"Hidden", false}, {"BeyondFence", true}, {"Behind", false}, {"Near", true}};
    for (const auto& [name, seen] : cases)
        EXPECT_EQ(static_cast<bool>(sight.Find(viewer.GetTransform(), *GetWorld().FindByName(name))), seen) << name;

    // Near, 12.2 away, is chosen before Ahead at 30, although Ahead lies exactly on the line of
    // view.
    EXPECT_EQ(sight.Find(viewer.GetTransform(), GetWorld().GetLayers().Mask({"Enemy"}))->Name(), "Near");
    // Ahead, at 30, now falls outside the distance, while Near stays within it.
    sight.viewDistance = 25;
    EXPECT_FALSE(sight.Find(viewer.GetTransform(), *GetWorld().FindByName("Ahead")));
    sight.flat = true;
    // The viewer is not rotated, so its up is +y, and a quarter turn to the right points it along
    // +x, the side on which Near stands.
    sight.angleOffset2D = -90;
    EXPECT_TRUE(sight.Find(viewer.GetTransform(), *GetWorld().FindByName("Near"))) << "up turned right looks along x";
}
