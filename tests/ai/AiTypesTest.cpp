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
    SceneObject& Enemy(const std::string& part, float x, float z, const std::string& extra = "") {
        return Place("Enemies/German_PanzerIII", x, z, 0,
                     "SetAI: {aiType: " + part + (extra.empty() ? "" : ", " + extra) + "}");
    }
};

TEST_F(AiTypesTest, AnInvaderDrivesToItsAttackPositionOrToAnObjectivePosition) {
    SceneObject& objective = Marker("Objective", -200, -300);
    SceneObject& given = Enemy("Invader", -300, -200);
    given.Find<SetAI>()->InvaderAttackPosition = objective.GetTransform();
    RunSeconds(1);
    EXPECT_EQ(given.Find<BehaviorTree>()->GetVariable("AttackTarget").AsObject()->Name(), "Objective");

    SceneObject& spot = Marker("Spot", -300, -300);
    GetWorld().Get<BehaviorTrees>().SetGlobal("ObjectivePositions", Variable::CopyOf({spot}));
    SceneObject& sent = Enemy("Invader", -200, -200, "GetPosFromGlobalVar: true");
    EXPECT_TRUE(RunUntil(
        [&] { return FlatDistance(given, Vec3(-200, 0, -300)) < 8 && FlatDistance(sent, Vec3(-300, 0, -300)) < 8; },
        60));
}

}
