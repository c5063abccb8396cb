/*
 * Checks the lists of units that GameManager keeps and publishes as global variables of the
 * behaviour trees. The tests speak to it through the static calls of EventManager and read the
 * results back from the globals, or from the answer to a request.
 */
#include "ai/registry/GameManager.h"
#include "combat/damage/Health.h"
#include "core/events/EventManager.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class GameManagerTest : public WorldTest {
protected:
    // The base comes first, since the manager is built into the world it sets up. The manager must
    // exist before a test registers a unit.
    void SetUp() override {
        WorldTest::SetUp();
        manager = &Build<GameManager>("{name: GameManager, GameManager: {}}");
    }

    SceneObject& Unit(const std::string& name, float health = 100) {
        return Build(fmt::format("{{name: {}, Health: {{StartHealth: {}}}}}", name, health));
    }

    const ObjectList& Global(const char* name) { return *GetWorld().Get<BehaviorTrees>().GetGlobal(name).AsObjects(); }

    GameManager* manager = nullptr;
};

TEST_F(GameManagerTest, PublishesTheLiveListsAndKeepsTheDead) {
    SceneObject& enemy = Unit("Enemy");
    SceneObject& ally = Unit("Ally");
    EventManager::RegisterEnemy(enemy.GetTransform());
    // The repeated registration is deliberate: the list must still hold one entry.
    EventManager::RegisterEnemy(enemy.GetTransform());
    EventManager::RegisterAlly(ally.GetTransform());
    // Fetched before the second ally registers. It sees that ally later only if the manager adds
    // to this same list instead of publishing a new one.
    const Variable targets = GetWorld().Get<BehaviorTrees>().GetGlobal("Targets");
    EXPECT_EQ(Global("Enemy").size(), 1) << "once each";
    EXPECT_EQ(Global("Targets").front(), Ref<SceneObject>(ally));

    SceneObject& second = Unit("Second");
    EventManager::RegisterAlly(second.GetTransform());
    EXPECT_EQ(targets.AsObjects()->size(), 2) << "a tree that holds the list sees later allies";
    enemy.Find<Health>()->Damage(1000);
    EventManager::EnemyKilled(enemy.GetTransform());
    EXPECT_EQ(Global("Enemy").size(), 1) << "the dead stay listed";
}

TEST_F(GameManagerTest, DropsAKilledAgentByItsRoot) {
    SceneObject& defender = Build("{name: Defender, children: [{name: Turret}]}");
    EventManager::RegisterNavAgent(defender.GetTransform());
    // The turret reports the death although the root was registered, so the manager has to climb
    // to the root to find the entry.
    EventManager::AgentKilled(defender.FindChild("Turret")->GetTransform());
    EXPECT_TRUE(Global("Agents").empty());
}

TEST_F(GameManagerTest, ARandomEnemyIsAlwaysALivingOneOrNone) {
    EXPECT_FALSE(EventManager::RequestRandomEnemy(nullptr)) << "none registered";
    SceneObject& dead = Unit("Dead");
    EventManager::RegisterEnemy(dead.GetTransform());
    dead.Find<Health>()->Damage(1000);
    EXPECT_FALSE(EventManager::RequestRandomEnemy(nullptr)) << "only the dead";

    SceneObject& living = Unit("Living");
    EventManager::RegisterEnemy(living.GetTransform());
    int answers = 0;
    // With one dead and one living enemy, a draw that lands on the dead gives null. About 100
    // answers are expected with a standard deviation near 7, so the limits of 60 and 140 leave
    // over five deviations for chance.
    for (int request = 0; request < 200; ++request) {
        const Ref<Transform> answer = EventManager::RequestRandomEnemy(nullptr);
        if (answer) {
            EXPECT_EQ(answer, Ref<Transform>(living.GetTransform()));
            ++answers;
        }
    }
    EXPECT_GT(answers, 60) << "one draw: about half of the requests find the living one";
    EXPECT_LT(answers, 140);
}

}
