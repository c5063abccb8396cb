/*
 * Checks that SetAI turns a part's name and fields into the right variables on the behaviour tree,
 * and that invaders then act on them. Each test places its enemies, completes their setup in code,
 * and only then runs the world, because the trees take their values from SetAI once the frames
 * begin. The first test watches where the invaders drive; the second reads the variables directly.
 */
#include "ai/BattleFixture.h"
#include "ai/setup/SetAI.h"
#include "combat/damage/Health.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Each part that a combatant can play, on the open farmland, with the player far off unless a test brings it.
class AiTypesTest : public BattleFixture {
protected:
    // Writes the SetAI field as scene text. Enemy("Invader", x, z, "GetPosFromGlobalVar: true")
    // gives "SetAI: {aiType: Invader, GetPosFromGlobalVar: true}"; with no extra text the comma is
    // left out too.
    SceneObject& Enemy(const std::string& part, float x, float z, const std::string& extra = "") {
        return Place("Enemies/German_PanzerIII", x, z, 0,
                     "SetAI: {aiType: " + part + (extra.empty() ? "" : ", " + extra) + "}");
    }
};

TEST_F(AiTypesTest, AnInvaderDrivesToItsAttackPositionOrToAnObjectivePosition) {
    SceneObject& objective = Marker("Objective", -200, -300);
    SceneObject& given = Enemy("Invader", -300, -200);
    // Set before the first frame runs, so that the setup finds the position when it fills the
    // tree.
    given.Find<SetAI>()->InvaderAttackPosition = objective.GetTransform();
    RunSeconds(1);
    EXPECT_EQ(given.Find<BehaviorTree>()->GetVariable("AttackTarget").AsObject()->Name(), "Objective");

    SceneObject& spot = Marker("Spot", -300, -300);
    // The global must be in place before the next two invaders start, since they have no attack
    // position of their own.
    GetWorld().Get<BehaviorTrees>().SetGlobal("ObjectivePositions", Variable::CopyOf({spot}));
    SceneObject& sent = Enemy("Invader", -200, -200, "GetPosFromGlobalVar: true");
    // One sent by a defence, which says neither, goes for the objective positions rather than waiting.
    SceneObject& unsent = Enemy("Invader", -240, -200);
    // Each reaches its position at some time, and then roams, since nobody is there to fight.
    bool givenThere = false, sentThere = false, unsentThere = false;
    // The given and the sent invader each start about 141 m from their goal, so 60 seconds asks
    // for an average of a little over 2 m/s. On failure the three flags are printed and show which
    // one did not arrive.
    EXPECT_TRUE(RunUntil(
        [&] {
            // Once true, a flag stays true, so the three need not be at their goals at the same
            // moment.
            givenThere = givenThere || FlatDistance(given, Vec3(-200, 0, -300)) < 8;
            sentThere = sentThere || FlatDistance(sent, Vec3(-300, 0, -300)) < 8;
            unsentThere = unsentThere || FlatDistance(unsent, Vec3(-300, 0, -300)) < 8;
            return givenThere && sentThere && unsentThere;
        },
        60))
        << givenThere << sentThere << unsentThere;
}

TEST_F(AiTypesTest, EachPartGetsItsOwnVariablesAndACopyOfItsLists) {
    SceneObject& a = Marker("A", -300, -300);
    SceneObject& b = Marker("B", -290, -300);
    SceneObject& convoy = Enemy("Convoy", -300, -200, "ConvoyRouteToTarget: true, ConvoyIsAlone: false");
    // A single point on purpose: the tree is expected to end up with an empty route, while the
    // flag for using a route stays true.
    convoy.Find<SetAI>()->ConvoyRoute = {a};
    SceneObject& patrol = Enemy("Patrol", -280, -200);
    SetAI& patrolSetup = *patrol.Find<SetAI>();
    patrolSetup.PatrolWayPoints = {a, b};
    SceneObject& invader = Enemy("Invader", -260, -200, "GetPosFromGlobalVar: true");
    // This invader has both a position and the global flag. The flag is expected to win, which
    // leaves AttackTarget empty.
    invader.Find<SetAI>()->InvaderAttackPosition = a.GetTransform();
    SceneObject& boss = Enemy("Boss", -240, -200, "GetPosFromGlobalVar: true, MoveToAttackPosition: true");
    SceneObject& escort = Enemy("ConvoyDefence", -220, -200);
    RunFrames(2);

    const auto tree = [](SceneObject& object) -> BehaviorTree& { return *object.Find<BehaviorTree>(); };
    EXPECT_FALSE(tree(convoy).GetVariable("IsAlone").AsBool());
    EXPECT_TRUE(tree(convoy).GetVariable("UseRouteToTarget").AsBool());
    // Stops the test here if the variable holds no list, since the next line dereferences it.
    ASSERT_TRUE(tree(convoy).GetVariable("RouteToTarget").AsObjects());
    EXPECT_TRUE(tree(convoy).GetVariable("RouteToTarget").AsObjects()->empty()) << "a route of one point is none";

    // Shortens the setup's list from two points to one after the tree was filled. A shared list
    // would now show 1 in the tree; a copy still shows 2.
    patrolSetup.PatrolWayPoints.pop_back();
    ASSERT_TRUE(tree(patrol).GetVariable("Patrol").AsObjects());
    EXPECT_EQ(tree(patrol).GetVariable("Patrol").AsObjects()->size(), 2) << "the tree has a copy";

    EXPECT_TRUE(tree(invader).GetVariable("GetPosFromGlobalVar").AsBool());
    EXPECT_FALSE(tree(invader).GetVariable("AttackTarget").AsObject()) << "takes its position from the globals";
    // The setup's MoveToAttackPosition arrives in the tree under another name,
    // MoveToTargetPosition.
    EXPECT_TRUE(tree(boss).GetVariable("MoveToTargetPosition").AsBool());
    // The first word comes from the template's path in Place, and the part's name is added during
    // setup.
    EXPECT_EQ(invader.Name(), "German_PanzerIII Invader");

    const auto agents = GetWorld().Get<BehaviorTrees>().GetGlobal("Agents").AsObjects();
    ASSERT_TRUE(agents);
    // Exactly one entry: a count of 0 would mean that the escort was not registered, and 2 that it
    // was registered twice.
    EXPECT_EQ(std::count(agents->begin(), agents->end(), Ref<SceneObject>(escort)), 1)
        << "an escort without its convoy is still an agent";
}

}
