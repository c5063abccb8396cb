#include "ai/BattleFixture.h"
#include "ai/registry/GameManager.h"
#include "ai/units/EnemyTankAI.h"
#include "combat/damage/Health.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

using EnemyTankTest = BattleFixture;

TEST_F(EnemyTankTest, AStandardTankFindsAPlayerWhoStandsStillAndCirclesIt) {
    SceneObject& player = PlacePlayer(-250, -240, 90);
    SceneObject& enemy = Place("Enemies/German_PanzerIV", -170, -180, 180);
    RunSeconds(1);
    EXPECT_EQ(enemy.Name(), "German_PanzerIV Standard");
    EXPECT_THAT(GetWorld().Get<BehaviorTrees>().GetGlobal("Enemy").AsObjects()->size(), 1);
    const float start = FlatDistance(enemy, player.GetTransform().Position());
    ASSERT_TRUE(RunUntil([&] { return FlatDistance(enemy, player.GetTransform().Position()) < 60; }, 40))
        << "closes in from " << start;
    float nearest = 1e9f;
    float furthest = 0;
    for (int second = 0; second < 20; ++second) {
        RunSeconds(1);
        const float distance = FlatDistance(enemy, player.GetTransform().Position());
        nearest = std::min(nearest, distance);
        furthest = std::max(furthest, distance);
    }
    EXPECT_GT(nearest, 15) << "keeps its distance";
    EXPECT_LT(furthest, 80) << "stays on the circle";
}

}
