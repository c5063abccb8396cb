/*
 * Tests guns and other ground units placed from their templates: which target a gun picks, which
 * global list a unit joins, what an allied unit leaves out, and how high a unit stands. Simple
 * kinematic boxes with Health serve as targets on the layer "Player". Detection and firing run by
 * themselves, so the tests wait for a change or let a fixed time pass.
 */
#include "ai/BattleFixture.h"
#include "ai/fire/GroundFireable.h"
#include "combat/damage/Health.h"
#include "combat/weapons/EnemyDetection.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

using GroundGunTest = BattleFixture;

TEST_F(GroundGunTest, AGroundGunTakesTheWeakestTargetAndTheNextWhenThatDies) {
    SceneObject& gun = Place("GroundUnits/AntiTank", -250, -240);
    RunFrames(3);
    const Ref<GroundFireable> group = gun.Find<GroundFireable>();
    ASSERT_TRUE(group && group->Detection());
    EXPECT_EQ(group->Detection()->GetOwner().Name(), "EnemyDetectionMainGunsA1");
    EXPECT_EQ(GetWorld().Get<BehaviorTrees>().GetGlobal("Enemy").AsObjects()->size(), 1);

    // Doubled braces are literal braces to fmt::format; the single pairs take the values.
    const auto target = [&](const char* name, float health, float x) -> SceneObject& {
        return Build(fmt::format("{{name: {}, layer: Player, position: [{}, {}, -200], Body: {{Kinematic: true}},"
                                 " BoxCollider: {{Size: [3, 2, 5], Center: [0, 1, 0]}}, Health: {{StartHealth: {}}}}}",
                                 name, x, GroundAt(x, -200), health));
    };
    // Both targets are about 41 m from the gun, 10 m to either side, so distance cannot decide and
    // only health, 90 against 40, tells them apart.
    SceneObject& strong = target("Strong", 90, -260);
    SceneObject& weak = target("Weak", 40, -240);
    ASSERT_TRUE(
        RunUntil([&] { return group->Detection()->CurrentTarget() == Ref<Transform>(weak.GetTransform()); }, 2));
    EXPECT_TRUE(RunUntil([&] { return weak.Find<Health>()->CurrentHealth() < 40; }, 20)) << "and fires at it";

    // The first target is lost by dying while its object is still there, the second by being
    // destroyed as an object. Detection has to let go in both cases.
    weak.Find<Health>()->Damage(1000);
    EXPECT_TRUE(
        RunUntil([&] { return group->Detection()->CurrentTarget() == Ref<Transform>(strong.GetTransform()); }, 2));
    strong.Destroy();
    EXPECT_TRUE(RunUntil([&] { return !group->Detection()->CurrentTarget(); }, 2)) << "a vanished unit is dropped";
}

TEST_F(GroundGunTest, EachKindOfGroundUnitStandsAndRegisters) {
    // The x position follows from the units already tagged "Enemy": the first stands at -260, and
    // every unit so tagged moves the next one 12 m on.
    for (const char* kind : {"AntiTank", "AntiAir", "ConvoyTruck", "Supplies", "OilRig"})
        Place(std::string("GroundUnits/") + kind,
              -260 + static_cast<float>(GetWorld().FindAllByTag("Enemy").size()) * 12, -250);
    SceneObject& ally = Place("GroundUnits/Supplies", -250, -270, 0, "GroundEnemy: {IsAlly: true}, tag: Ally");
    RunFrames(3);
    // The five kinds above count, the ally does not; it must be in "Targets" instead.
    EXPECT_EQ(GetWorld().Get<BehaviorTrees>().GetGlobal("Enemy").AsObjects()->size(), 5);
    EXPECT_EQ(GetWorld().Get<BehaviorTrees>().GetGlobal("Targets").AsObjects()->front(), Ref<SceneObject>(ally));
    // The description sets IsAlly and a tag but no layer, so the model's layer has to follow from
    // the unit's side.
    EXPECT_EQ(ally.FindChild("Model")->Children().front()->Layer(), GetWorld().GetLayers().Index("Ally"));
}

TEST_F(GroundGunTest, AnAlliedGunCarriesNoGunAndSparesThePlayer) {
    SceneObject& flak =
        Place("GroundUnits/AntiAir", -250, -240, 0, "GroundEnemy: {IsAlly: true}, tag: Ally, layer: Ally");
    // Only about 21 m from the flak, so that distance is no reason for its health to stay at 50.
    SceneObject& player =
        Build(fmt::format("{{name: Player, layer: Player, position: [-245, {}, -220], Body: {{Kinematic: true}},"
                          " BoxCollider: {{Size: [3, 2, 5], Center: [0, 1, 0]}}, Health: {{StartHealth: 50}}}}",
                          GroundAt(-245, -220)));
    RunFrames(3);
    for (const Ref<GroundFireable>& group : flak.FindAll<GroundFireable>())
        EXPECT_TRUE(group->Guns.empty());
    RunSeconds(15);
    EXPECT_EQ(player.Find<Health>()->CurrentHealth(), 50);
}

TEST_F(GroundGunTest, AGunOrATankPlacedUnderTheGroundStandsOnItWhereShellsFindIt) {
    const Vec3 gunAt(-250, GroundAt(-250, -240) - 1.5f, -240);
    const Vec3 tankAt(-230, GroundAt(-230, -240) - 1.0f, -240);
    SceneObject& gun = Build(
        fmt::format("{{name: Gun, from: GroundUnits/AntiTank, position: [{}, {}, {}]}}", gunAt.x, gunAt.y, gunAt.z));
    SceneObject& tank = Build(fmt::format("{{name: Tank, from: Enemies/Russian_T34_76, position: [{}, {}, {}]}}",
                                          tankAt.x, tankAt.y, tankAt.z));
    RunSeconds(2);
    for (SceneObject* unit : {&gun, &tank}) {
        const Vec3 at = unit->GetTransform().Position();
        // The units were placed 1.5 m and 1 m too low, so one left where it was put would miss
        // this limit of 0.5.
        EXPECT_NEAR(at.y, GroundAt(at.x, at.z), 0.5f) << unit->Name();
        // Starts 20 m above the unit and reaches 20 m below it. Only the layer "Enemy" is asked,
        // so the land cannot answer in the unit's place.
        const auto hit = GetWorld().Get<Physics>().CastRay(Ray{at + Vec3(0, 20, 0), Vec3(0, -1, 0)}, 40,
                                                           GetWorld().GetLayers().Mask({"Enemy"}));
        ASSERT_TRUE(hit) << unit->Name() << " can be hit from above";
        EXPECT_GT(hit->point.y, GroundAt(at.x, at.z) + 0.5f) << unit->Name();
    }
}

}
