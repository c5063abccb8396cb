/*
 * Gives a tank fire orders by hand and checks by the targets' health which of them lead to hits.
 * The same order is repeated against a target beyond the group's range and then against one within
 * it.
 */
#include "ai/BattleFixture.h"
#include "ai/fire/EnemyFireable.h"
#include "ai/setup/BehaviorEventListener.h"
#include "combat/damage/Health.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

using FireControlTest = BattleFixture;

TEST_F(FireControlTest, AFireOrderBeyondTheGunsRangeOnlyTurnsThemAndOneWithinItHits) {
    // A tank without its tree, so that the test gives the orders; its range is that of its figures.
    SceneObject& enemy = Place("Enemies/German_PanzerIV", -250, -100, 180, "SetAI: {assignAiType: false}");
    const auto target = [&](const char* name, float z) -> SceneObject& {
        return Build(
            fmt::format("{{name: {}, layer: Player, position: [-250, {}, {}], Body: {{Kinematic: true}},"
                        " BoxCollider: {{Size: [3, 2, 5], Center: [0, 1, 0]}}, Health: {{StartHealth: 1000}}}}",
                        name, GroundAt(-250, z), z));
    };
    // The tank is at z -100, so this one is 200 m away and the next 80 m. The range is asserted to
    // be under 200, or the first half would prove nothing.
    SceneObject& far = target("Far", -300);
    SceneObject& near = target("Near", -180);
    RunFrames(3);
    const Ref<EnemyFireable> group = enemy.Find<EnemyFireable>();
    ASSERT_TRUE(group);
    ASSERT_GT(group->Range(), 0);
    ASSERT_LT(group->Range(), 200) << "the far target is out of reach";
    BehaviorEventListener& orders = *enemy.Find<BehaviorEventListener>();

    const auto fireAt = [&](SceneObject& at, double seconds) {
        // The condition gives the order and answers false each time, so RunUntil runs its full
        // time and the order is renewed at every check.
        EXPECT_FALSE(RunUntil(
            [&] {
                orders.ShipAttack(at);
                return false;
            },
            seconds));
    };
    fireAt(far, 6);
    EXPECT_EQ(far.Find<Health>()->CurrentHealth(), 1000) << "holds its fire beyond its range";
    fireAt(near, 6);
    EXPECT_LT(near.Find<Health>()->CurrentHealth(), 1000) << "hits within it";
}

}
