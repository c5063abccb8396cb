/*
 * Checks the small components that turn what happens in a world into events: a death, a player's
 * arrival, a trigger's comings and goings, and visibility to a camera. The first two are heard
 * through EventManager's game-wide events, which the fixture gathers into lists; the other two
 * have listeners on the component itself. A test changes something, runs some frames and compares
 * what was noted.
 */
#include "core/events/BoxCollisionEvents.h"
#include "core/events/EventManager.h"
#include "core/events/TestEnemy.h"
#include "core/events/VisibleEvents.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TestComponentsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        EventManager::OnEnemyKilled.Add(&listener,
                                        [this](EventManager::TransformRef killed) { kills.push_back(killed); });
        EventManager::OnRegisterPlayer.Add(&listener,
                                           [this](EventManager::TransformRef player) { players.push_back(player); });
    }

    /// Owns the listeners of the game-wide events, so that they leave with the test.
    Object listener;
    std::vector<EventManager::TransformRef> kills;
    std::vector<EventManager::TransformRef> players;
};

TEST_F(TestComponentsTest, ATestEnemyAnnouncesItsDeathOnceAndSwitchesItselfOff) {
    TestEnemy& enemy = Build<TestEnemy>("{name: Target, TestEnemy: {}}");
    RunFrames();
    EXPECT_TRUE(kills.empty());

    enemy.killMe = true;
    // Three frames would give three kills if the flag stayed set. It is cleared and the object
    // switched off with the first, so there is one.
    RunFrames(3);
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].Get(), &enemy.GetTransform());
    EXPECT_FALSE(enemy.GetOwner().IsActiveSelf());
    EXPECT_FALSE(enemy.killMe);

    // While it is off, the flag waits.
    enemy.killMe = true;
    RunFrames();
    EXPECT_EQ(kills.size(), 1u);
    enemy.GetOwner().SetActive(true);
    RunFrames();
    EXPECT_EQ(kills.size(), 2u);
}

TEST_F(TestComponentsTest, AStandInPlayerRegistersOnItsFirstFrame) {
    SceneObject& player = Build("{name: Player, TestPlayer: {}}");
    // Building the object announces nothing yet; the first frame does, and the second does not
    // repeat it.
    EXPECT_TRUE(players.empty());
    RunFrames(2);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].Get(), &player.GetTransform());
}

TEST_F(TestComponentsTest, ATriggerTellsContentOfWhatComesAndGoes) {
    BoxCollisionEvents& zone = Build<BoxCollisionEvents>(
        "{name: Zone, layer: PlayerTriggers, SphereCollider: {Radius: 3, IsTrigger: true}, BoxCollisionEvents: {}}");
    // The zone reaches 3 units from the origin. At z = 20 the crate is far outside, so moving it
    // to the centre and back gives one entry and one exit.
    SceneObject& crate = Build("{name: Crate, layer: Player, position: [0, 0, 20], Body: {Kinematic: true}, "
                               "BoxCollider: {Size: [1, 1, 1]}}");
    std::vector<std::string> seen;
    zone.OnCollision.Add(static_cast<Object*>(nullptr), [&](Ref<Collider> other, bool entered) {
        seen.push_back(other->GetOwner().Name() + (entered ? " in" : " out"));
    });

    RunFrames(3);
    crate.GetTransform().SetPosition(Vec3(0));
    RunFrames(3);
    crate.GetTransform().SetPosition(Vec3(0, 0, 20));
    RunFrames(3);

    EXPECT_THAT(seen, ElementsAre("Crate in", "Crate out"));
}

TEST_F(TestComponentsTest, VisibilityIsToldToContentAsItComesAndGoes) {
    Camera& camera = Build<Camera>("{Camera: {}}");
    // A single triangle, half of a 2 by 2 square, with its normals turned to -z, back towards the
    // camera at the origin.
    Mesh square({{{-1, -1, 0}, {0, 0, -1}}, {{-1, 1, 0}, {0, 0, -1}}, {{1, 1, 0}, {0, 0, -1}}}, {0, 1, 2});
    MeshRenderer& renderer = Build<MeshRenderer>("{position: [0, 0, 30], MeshRenderer: {}, VisibleEvents: {}}");
    renderer.SetMesh(square);
    std::vector<bool> seen;
    renderer.GetOwner().Find<VisibleEvents>()->OnVisible.Add(static_cast<Object*>(nullptr),
                                                             [&](bool visible) { seen.push_back(visible); });

    RunFrames(2);
    // After half a turn the mesh at z = 30 is behind the camera. Two frames run on either side of
    // the turn, yet a change is told once.
    camera.GetTransform().SetEuler({0, 180, 0});
    RunFrames(2);

    EXPECT_THAT(seen, ElementsAre(true, false));
}

}
