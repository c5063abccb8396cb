/*
 * Checks the enter, exit and empty events of a trigger volume, and how it picks and sizes its
 * collider. Units leave it in two ways, by being destroyed and by dying, and both must show up
 * within a few frames.
 */
#include "missions/objectives/TriggerObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "missions/MissionTestSupport.h"

using namespace engine;

using TriggerObjectTest = MissionTest;

TEST_F(TriggerObjectTest, AUnitThatDiesOrVanishesInsideLeavesAtTheNextFrame) {
    auto& zone = Build<TriggerObject>(R"(
- {name: Zone, layer: EnemyDetection, TriggerObject: {}, SphereCollider: {Radius: 10}}
- {name: A, layer: Enemy, TargetDummy: {}, Body: {Kinematic: true}, SphereCollider: {Radius: 1}}
- {name: B, layer: Enemy, TargetDummy: {}, Body: {Kinematic: true}, SphereCollider: {Radius: 1}}
)");
    int entered = 0, left = 0, emptied = 0;
    std::vector<Ref<Transform>> roots;
    zone.OnVolumeEnterEvent.Add(&log, [&] { ++entered; });
    zone.OnVolumeExitEvent.Add(&log, [&] { ++left; });
    zone.OnVolumeEmptyEvent.Add(&log, [&] { ++emptied; });
    zone.OnTransformEnterEvent.Add(&log, [&](Ref<Transform> root) { roots.push_back(root); });
    // The overlaps are reported while frames run, so the counters mean nothing before this.
    RunFrames(3);
    ASSERT_EQ(entered, 2);
    EXPECT_FALSE(zone.IsEmpty);
    EXPECT_EQ(roots.size(), 2u);

    GetWorld().FindByName("A")->Destroy();
    RunFrames(2);
    EXPECT_EQ(left, 1) << "a destroyed unit goes without a word, and is dropped";
    // The empty event waits for the last unit: after A goes the counts are 1 left and 0 emptied,
    // after B 2 and 1.
    EXPECT_EQ(emptied, 0);
    GetWorld().FindByName("B")->Find<TargetDummy>()->Damage(1);
    RunFrames(2);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(emptied, 1);
    EXPECT_TRUE(zone.IsEmpty);
}

TEST_F(TriggerObjectTest, OnlyASphereTakesARadius) {
    auto& box = Build<TriggerObject>("{name: Gate, TriggerObject: {}, BoxCollider: {Size: [4, 4, 4]}}");
    EXPECT_EQ(box.triggerType, TriggerObject::TriggerType::BoxCollider);
    box.SetRadius(5);
    // The radius is refused with a logged error, which TakeErrors collects so that the test can
    // compare it.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("not of type SphereCollider")));
    auto& bare = Build<TriggerObject>("{name: Spot, TriggerObject: {}}");
    EXPECT_EQ(bare.triggerType, TriggerObject::TriggerType::SphereCollider)
        << "a volume without a collider gets a sphere";
    EXPECT_TRUE(bare.trigger->IsTrigger());
}
