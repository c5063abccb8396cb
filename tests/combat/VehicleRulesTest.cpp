/*
 * Checks the rules that turn input, stats and saved records into a vehicle's behaviour, along with
 * its hull box and camera zoom. Most tests build a small object from text and call one component
 * directly. The record tests save a ShipStats first and then let a PlayerSpawner build the vehicle
 * over a few frames, so the order of saving, spawning and running matters. The ship test works
 * frame by frame, because its inputs last for a single frame.
 */
#include "combat/cameras/CameraZoom.h"
#include "combat/cameras/GameCamera.h"
#include "combat/damage/Health.h"
#include "combat/vehicles/BoundsBox.h"
#include "combat/vehicles/Flag.h"
#include "combat/vehicles/Pedals.h"
#include "combat/vehicles/Player.h"
#include "combat/vehicles/PlayerSpawner.h"
#include "combat/vehicles/SetVehicleStats.h"
#include "combat/vehicles/Ship.h"
#include "combat/vehicles/ShipInfo.h"
#include "combat/weapons/Fireable.h"
#include "combat/weapons/FlamethrowerFire.h"
#include "combat/weapons/SpecialFireable.h"
#include "core/data/Database.h"
#include "core/data/ShipStats.h"
#include "engine/content/Library.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class VehicleRulesTest : public WorldTest {};

TEST_F(VehicleRulesTest, BackBrakesWhileRollingForwardAndReversesFromAStandstill) {
    struct Case {
        float speed, forward, reverse;
        Pedals expected;
    };
    // The direction of travel decides what a pedal means. Reverse at speed 5 is full brake, but at
    // rest it is throttle -1; forward while rolling back at -2 brakes by the same 0.5. Inputs pass
    // through unscaled, hence the exact comparison, and equal small inputs at rest give neither
    // throttle nor brake.
    for (const Case& each : {Case{5, 0, 1, {0, 1}}, Case{5, 0.6f, 0, {0.6f, 0}}, Case{0, 0, 1, {-1, 0}},
                             Case{-2, 0.5f, 0, {0, 0.5f}}, Case{0, 0.5f, 0, {0.5f, 0}}, Case{0, 0.1f, 0.1f, {0, 0}}}) {
        const Pedals pedals = Pedals::For(each.speed, each.forward, each.reverse);
        EXPECT_EQ(pedals.throttle, each.expected.throttle) << each.speed << " " << each.forward << " " << each.reverse;
        EXPECT_EQ(pedals.brake, each.expected.brake) << each.speed << " " << each.forward << " " << each.reverse;
    }
}

TEST_F(VehicleRulesTest, TheSpeedStatSetsTheWheelsBetweenTheirLimits) {
    SceneObject& tank = Build("{name: Tank, Body: {Mass: 5000}, WheeledVehicle: {}, SetVehicleStats: {}}");
    WheeledVehicle& wheels = *tank.Find<WheeledVehicle>();
    // The stat runs from 0 to 1, and the test looks at both ends. Of the values read at both, the
    // steering limit alone falls as the stat rises, from 2 to 1.1.
    tank.Find<SetVehicleStats>()->PassVehicleSpeed(0);
    EXPECT_FLOAT_EQ(wheels.TopSpeedForward, 5);
    EXPECT_FLOAT_EQ(wheels.TopSpeedReverse, 5);
    EXPECT_FLOAT_EQ(wheels.TyreFriction, 1.5f);
    EXPECT_FLOAT_EQ(wheels.MaxBrakeForce, 20000);
    EXPECT_FLOAT_EQ(wheels.SteeringLimitRatio, 2);
    EXPECT_FLOAT_EQ(wheels.AntiRoll, 0.2f);
    tank.Find<SetVehicleStats>()->PassVehicleSpeed(1);
    EXPECT_FLOAT_EQ(wheels.TopSpeedForward, 15);
    EXPECT_FLOAT_EQ(wheels.TyreFriction, 3);
    EXPECT_FLOAT_EQ(wheels.MaxBrakeForce, 60000);
    EXPECT_FLOAT_EQ(wheels.SteeringLimitRatio, 1.1f);
    EXPECT_FLOAT_EQ(wheels.AntiRoll, 0.5f);
}

/// A unit that moves by the ship model alone, as ship-type units do.
class Boat : public Ship {
protected:
    // Navigation uses the inputs found at this frame, so the loops below write them ahead of each
    // RunFrames(1).
    void OnFrame() override { Navigation(); }
};

TEST_F(VehicleRulesTest, TheShipModelHoldsItsSpeedWithoutBrakeAndTurnsBackwardsAtRest) {
    SceneObject& object = GetWorld().CreateObject("Boat");
    Boat& boat = object.Add<Boat>();
    boat.Speed = 10;
    boat.Acceleration = 5;
    boat.RotationSpeed = 60;
    for (int frame = 0; frame < 120; ++frame) {
        // Written again for every frame because the ship does not hold it: later the throttle
        // counts as released simply because nobody sets it.
        boat.throttleInput = 1;
        RunFrames(1);
    }
    // Reaching 10 at 5 a second takes two seconds, which the 120 frames cover.
    EXPECT_NEAR(boat.currentSpeed, 10, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(boat.currentSpeed, 10, 0.01f) << "a released throttle does not slow it";
    for (int frame = 0; frame < 120; ++frame) {
        boat.brakeInput = 1;
        RunFrames(1);
    }
    EXPECT_NEAR(boat.currentSpeed, 0, 0.01f) << "the brake brings it down at its acceleration";

    // At rest a right turn swings the stern: the turn target is -0.4 of the turn rate.
    const float yaw = object.GetTransform().Euler().y;
    for (int frame = 0; frame < 60; ++frame) {
        boat.steerInput = 1;
        RunFrames(1);
    }
    // A turn rate of 60 times -0.4 gives -24.
    EXPECT_NEAR(boat.currentRotation, -24, 0.01f);
    // DeltaAngle measures the turn between the two yaws, so passing through 0 or 360 does not
    // upset the comparison.
    EXPECT_LT(DeltaAngle(yaw, object.GetTransform().Euler().y), -10);
}

TEST_F(VehicleRulesTest, TheSavedRecordBecomesTheVehiclesValuesAndAMissingSlotCountsAsLevelZero) {
    ShipStats stats;
    stats.Unlocked = true;
    stats.Upgrades = {{5, UpgradeSlotType::Speed}, {5, UpgradeSlotType::PrimairyGun}};
    // Saved before the spawner is built, because the vehicle takes its values from the record as
    // it spawns.
    stats.Save("German_PanzerIII");
    const auto ground = GetWorld().Get<Physics>().CastRay({{0, 200, 0}, {0, -1, 0}}, 400);
    PlayerSpawner& spawner = Build<PlayerSpawner>("{name: Start, from: Player/Spawner}");
    RunFrames(2);
    SceneObject& tank = *spawner.Spawned();
    // Speed from 0.35 at level 0 to 0.7 at level 5; the armour slot is missing, so level 0 at 0.25, and the first
    // commander's one point of armour adds 0.05.
    EXPECT_FLOAT_EQ(tank.Find<WheeledVehicle>()->TopSpeedForward, 12);
    // Level 0 armour and the commander's point make 0.3, so the health is 35 + 60 * 0.3 = 53, and
    // the vehicle starts with all of it.
    EXPECT_FLOAT_EQ(tank.Find<Health>()->StartHealth, 35 + 60 * (0.25f + 0.05f));
    EXPECT_FLOAT_EQ(tank.Find<Health>()->CurrentHealth(), 35 + 60 * (0.25f + 0.05f));
    const Player& player = *tank.Find<Player>();
    // The special powers scale from 35: torpedoes by half as much again.
    const std::vector<Ref<SpecialFireable>> specials = tank.FindAll<SpecialFireable>();
    ASSERT_EQ(specials.size(), 2u);
    // The torpedo's half as much again: 35 * 1.5 = 52.5. The other special keeps the plain 35.
    EXPECT_FLOAT_EQ(specials[0]->Damage(), 52.5f);
    EXPECT_FLOAT_EQ(specials[1]->Damage(), 35);
    EXPECT_TRUE(player.currentGun->Find<FlamethrowerFire>());
    ASSERT_EQ(player.Fireables().size(), 1u);
    const Fireable& main = *player.Fireables()[0];
    // That is 35 + 69 = 104.
    EXPECT_FLOAT_EQ(main.Damage(), 35 + 115 * 0.6f) << "the controllable slot at level 5";
    EXPECT_FLOAT_EQ(main.FireRate(), 1.2f);
    EXPECT_EQ(main.Range(), 250);
    ASSERT_EQ(main.Guns.size(), 1u);
    EXPECT_EQ(main.BarrelAmount(), 1);
    EXPECT_TRUE(player.currentGun);
    static_cast<void>(ground);
}

TEST_F(VehicleRulesTest, SkinsAndFlagsFollowTheRecordAndTheDefaultSkinIsTheModelsOwnPaint) {
    ShipStats stats;
    stats.SkinId = "Desert";
    stats.FlagId = "Wolf";
    stats.Save("German_PanzerIII");
    PlayerSpawner& spawner = Build<PlayerSpawner>("{name: Start, from: Player/Spawner}");
    RunFrames(3);
    Player& player = *spawner.Spawned()->Find<Player>();
    // The renderer stays the same while skins change, so one reference serves all the checks
    // below.
    const MeshRenderer& hull = *player.GetOwner().FindInChildren<ShipInfo>()->MeshRenderer;
    Library& library = GetWorld().GetLibrary();
    EXPECT_EQ(hull.GetMaterial().Get(), library.FindAsset<Material>("Skins/desert").Get());
    const MeshRenderer& cloth = *player.GetOwner().FindInChildren<Flag>()->GetOwner().Find<MeshRenderer>();
    // The flag shows through the texture of the cloth's material, so textures are compared here,
    // where the skin checks compare whole materials.
    EXPECT_EQ(cloth.GetMaterial()->texture.Get(), Database::Instance().GetFlag("Wolf")->Texture.Get());

    player.SetSkin("Camouflage");
    EXPECT_EQ(hull.GetMaterial().Get(), library.FindAsset<Material>("Skins/desert").Get()) << "unknown: unchanged";
    player.SetSkin("");
    EXPECT_NE(hull.GetMaterial().Get(), library.FindAsset<Material>("Skins/desert").Get());
    // The model's own paint is not looked up, so it is shown by ruling out the skin just worn and
    // the olive one.
    EXPECT_NE(hull.GetMaterial().Get(), library.FindAsset<Material>("Skins/olive").Get()) << "its own paint again";
    player.SetFlag("Default");
    // The default comes from the Flag component itself and not from a flag in the database.
    EXPECT_EQ(cloth.GetMaterial()->texture.Get(), player.GetOwner().FindInChildren<Flag>()->Default.Get());
}

TEST_F(VehicleRulesTest, ABoundsBoxGivesItsNearestPointAndIsOpenOnItsFaces) {
    // Extents are full sizes, so the box reaches 2, 1 and 3 from its centre.
    BoundsBox& box = Build<BoundsBox>("{name: Hull, BoundsBox: {Extents: [4, 2, 6]}}");
    EXPECT_THAT(box.ClosestPoint({10, 0, 0}), IsNear(Vec3(2, 0, 0), 1e-4f));
    // Each axis is clamped by itself: x stays 0, y 5 comes down to 1 and z -9 comes up to -3.
    EXPECT_THAT(box.ClosestPoint({0, 5, -9}), IsNear(Vec3(0, 1, -3), 1e-4f));
    EXPECT_THAT(box.ClosestPoint({2, 0, 0}), IsNear(Vec3(2, 0, 0), 1e-4f));
    // The nearest point to one on a face is that point, yet it does not count as inside; InRange
    // below leaves out its lower bound in the same way.
    EXPECT_FALSE(box.PointInBox({2, 0, 0}));
    EXPECT_TRUE(box.PointInBox({1.9f, 0.9f, 2.9f}));
    EXPECT_FALSE(BoundsBox::InRange(5, 5, 10));

    // The centre is at x 10 and the half width is 2 * 2 = 4, so the nearest point is at 14.
    // Counting the parent's scale as well would give 18.
    BoundsBox& scaled = Build<BoundsBox>("{name: Frame, position: [10, 0, 0], scale: 2, children: [{name: Big, scale: "
                                         "2, BoundsBox: {Extents: [4, 2, 6]}}]}");
    // Its own scale doubles the box; its parent's scale moves the centre only.
    EXPECT_THAT(scaled.ClosestPoint({30, 0, 0}), IsNear(Vec3(14, 0, 0), 1e-4f));
}

TEST_F(VehicleRulesTest, AFieldOfViewZoomOfThreeLevelsLeavesThePitchTwelveDegreesLower) {
    LoadScene("Essentials");
    GameCamera& camera = *GetWorld().FindByName("GameCamera")->Find<GameCamera>();
    CameraZoom& zoom = *camera.GetOwner().Find<CameraZoom>();
    zoom.init = false;
    zoom.zoomtype = CameraZoom::ZoomType::FieldOfView;
    zoom.FOVValue = {40, 30};
    zoom.YawValue = {{-20, 20}, {-20, 20}};
    zoom.ZoomValue = {6, 9};
    zoom.HeightValue = {2, 2};
    // Reset comes after the new settings are in place, and the pitch is read after Reset, so the
    // difference below is due to the presses alone.
    zoom.Reset();
    const float pitch = camera.CurrentMovementRotation.x;
    for (int press = 0; press < 3; ++press)
        zoom.Zoom();
    // Two zoom values make three levels with the unzoomed one, so the third press wraps from 2
    // back to 0.
    EXPECT_EQ(zoom.zoomLv, 0);
    // The level returns to its start but the pitch does not.
    EXPECT_NEAR(camera.CurrentMovementRotation.x, pitch - 12, 1e-4f);
    EXPECT_EQ(camera.CameraSpeedModifier, 1);
    zoom.Zoom();
    // The camera speed is unmodified at level 0; the fourth press leaves that level and brings the
    // zoom sensitivity in.
    EXPECT_EQ(camera.CameraSpeedModifier, zoom.CameraZoomSensitivity);
}

}
