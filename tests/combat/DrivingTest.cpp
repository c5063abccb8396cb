/*
 * Drives the account's vehicle with simulated keys and checks its speed, grip and balance, then
 * the camera behind it and the crosshair on the screen. Battlefield supplies the land and the
 * vehicle; the tests hold a key, let time pass and measure. A key stays down until KeyUp, so one
 * press can cover several measurements. Tests that need another vehicle select it in the Account
 * before spawning.
 */
#include "combat/Battlefield.h"
#include "combat/cameras/GameCamera.h"
#include "combat/cameras/SeeThrough.h"
#include "combat/input/CustomJoystick.h"
#include "combat/vehicles/Player.h"
#include "combat/vehicles/PlayerSpawner.h"
#include "combat/vehicles/VehicleTouchInput.h"
#include "core/data/ShipStats.h"
#include "core/events/EventManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheeledVehicle.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "flow/account/Account.h"

using namespace engine;

namespace {

/// The player's tank on the first campaigns' land, behind the battle's own camera and controls.
class DrivingTest : public Battlefield {
protected:
    Input& Keys() { return GetWorld().Get<Input>(); }

    // Signed: driving backwards gives a negative speed.
    float Speed(SceneObject& tank) { return tank.Find<WheeledVehicle>()->Speed(); }
};

TEST_F(DrivingTest, TheTankReachesItsTopSpeedForwardAndBackAndTurnsOnTheSpot) {
    // A yaw of 90 faces +x, which is why the way covered is measured along that axis below.
    SceneObject& tank = Spawn(-250, -240, 90);
    const Player& player = *tank.Find<Player>();
    ASSERT_EQ(player.ShipID(), "German_PanzerIII");
    // Speed stat 0.35 at level 0: a top speed of 5 + 10 x 0.35.
    const float top = 8.5f;
    EXPECT_FLOAT_EQ(tank.Find<WheeledVehicle>()->TopSpeedForward, top);

    const Vec3 start = tank.GetTransform().Position();
    Keys().KeyDown(Key::W);
    RunSeconds(1);
    EXPECT_GT(Speed(tank), top * 0.7f) << "answers the stick at once";
    RunSeconds(4);
    EXPECT_NEAR(Speed(tank), top, top * 0.1f);
    // Five seconds at the full 8.5 m/s would be 42.5 m; the limit leaves room for gathering speed.
    EXPECT_GT(Dot(tank.GetTransform().Position() - start, Vec3(1, 0, 0)), 30);

    Keys().KeyUp(Key::W);
    Keys().KeyDown(Key::S);
    // Long enough to brake from full speed forward and then gather full speed backwards.
    RunSeconds(6);
    EXPECT_NEAR(Speed(tank), -top, top * 0.15f);
    Keys().KeyUp(Key::S);
    RunSeconds(3);
    EXPECT_NEAR(Speed(tank), 0, 0.5f);

    // Taken once the tank has come to rest, so that the turn is made on the spot.
    const float yaw = tank.GetTransform().Euler().y;
    Keys().KeyDown(Key::D);
    RunSeconds(2);
    Keys().KeyUp(Key::D);
    // DeltaAngle gives the signed short way between the two yaws, so the result holds when the
    // heading passes the end of the range of angles.
    EXPECT_GT(DeltaAngle(yaw, tank.GetTransform().Euler().y), 40) << "turns right";
    EXPECT_GT(tank.GetTransform().Up().y, 0.9f);
}

TEST_F(DrivingTest, TheTankClimbsTheHillsAndStaysOnItsTracks) {
    // From the dry hills' foot up their flank towards the top at (260, 280).
    SceneObject& tank = Spawn(150, 170, 45);
    const float startHeight = tank.GetTransform().Position().y;
    Keys().KeyDown(Key::W);
    RunSeconds(12);
    EXPECT_GT(tank.GetTransform().Position().y - startHeight, 6);
    EXPECT_GT(tank.GetTransform().Up().y, 0.7f);
    // Starts 50 m above the tank and asks only for "Ground", so the tank's own body cannot be what
    // it hits.
    const auto ground = GetWorld().Get<Physics>().CastRay({tank.GetTransform().Position() + Vec3(0, 50, 0), {0, -1, 0}},
                                                          100, GetWorld().GetLayers().Mask({"Ground"}));
    ASSERT_TRUE(ground);
    EXPECT_NEAR(tank.GetTransform().Position().y, ground->point.y, 1) << "neither floats nor sinks";
}

TEST_F(DrivingTest, HardTurnsAtTopSpeedOverTheHillsDoNotRollTheTank) {
    // The fastest tank, fully upgraded: 15 metres a second.
    ShipStats stats;
    stats.Upgrades = {{5, UpgradeSlotType::Speed}};
    // Saved, and the vehicle selected, before the spawn, so that the tank is built with these
    // upgrades. The name check after it guards against the index meaning another vehicle.
    stats.Save("UK_Cromwell");
    Account::Instance().SetCurrentShipIndex(12);
    SceneObject& tank = Spawn(120, 120, 30);
    ASSERT_EQ(tank.Find<Player>()->ShipID(), "UK_Cromwell");
    EXPECT_FLOAT_EQ(tank.Find<WheeledVehicle>()->TopSpeedForward, 15);
    Keys().KeyDown(Key::W);
    float lowest = 1;
    // Twelve turns of 120 frames, right and left in turn, with the throttle held throughout, so
    // each swing begins while the tank still leans from the last.
    for (int turn = 0; turn < 12; ++turn) {
        const Key side = turn % 2 ? Key::A : Key::D;
        Keys().KeyDown(side);
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames(1);
            lowest = std::min(lowest, tank.GetTransform().Up().y);
        }
        Keys().KeyUp(side);
    }
    // The up vector's height is the cosine of the tilt: 0.6 is about 53 degrees.
    EXPECT_GT(lowest, 0.6f);
}

TEST_F(DrivingTest, TheCameraFollowsBehindWithoutJitter) {
    SceneObject& tank = Spawn(-250, -240, 90);
    GameCamera& camera = *GetWorld().FindByName("GameCamera")->Find<GameCamera>();
    Keys().KeyDown(Key::W);
    RunSeconds(3);
    // Negative means that there is no earlier frame yet, so the first distance is not taken for a
    // jump.
    float lastDistance = -1;
    float worstChange = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        const Vec3 offset = camera.GetTransform().Position() - tank.GetTransform().Position();
        const float distance = Length(Vec3(offset.x, 0, offset.z));
        if (lastDistance >= 0)
            worstChange = std::max(worstChange, std::abs(distance - lastDistance));
        lastDistance = distance;
        // The offset runs from tank to camera, so a negative product with the forward direction
        // puts the camera behind.
        EXPECT_LT(Dot(offset, tank.GetTransform().Forward()), 0) << "stays behind";
    }
    // In metres from one frame to the next; a slow drift passes, a jerk does not.
    EXPECT_LT(worstChange, 0.05f);
    EXPECT_NEAR(lastDistance, camera.distance, 1.5f);
}

TEST_F(DrivingTest, TheCameraLooksThroughATreeInTheWayAndPullsInBeforeAWall) {
    SceneObject& tank = Spawn(-250, -240, 90);
    GameCamera& camera = *GetWorld().FindByName("GameCamera")->Find<GameCamera>();
    const Vec3 at = tank.GetTransform().Position();
    const auto place = [&](const char* from, float x, float z) -> SceneObject& {
        return Build(fmt::format("{{from: {}, position: [{}, {}, {}]}}", from, x, GroundAt(x, z), z));
    };
    // Behind the tank, a little aside from the line to the camera; and one ahead, which is none of its business.
    SceneObject& pine = place("Nature/Pine", at.x - 6, at.z + 1.5f);
    const SeeThrough& behind = *pine.Find<SeeThrough>();
    const Ref<MeshRenderer> crown = pine.FindInChildren<MeshRenderer>();
    ASSERT_TRUE(crown);
    // Kept to compare identity: fading must give this tree a material of its own, and later the
    // very same shared one has to come back.
    const Ref<Material> shared = crown->GetMaterial();
    const SeeThrough& ahead = *place("Nature/Pine", at.x + 10, at.z + 6).Find<SeeThrough>();
    RunSeconds(1);
    EXPECT_LT(behind.Opacity(), 0.5f);
    EXPECT_EQ(crown->GetMaterial()->shader, Shader::Transparent);
    EXPECT_NE(crown->GetMaterial(), shared) << "the rest of the wood stays solid";
    EXPECT_EQ(ahead.Opacity(), 1);
    const auto behindTank = [&] {
        const Vec3 offset = camera.GetTransform().Position() - tank.GetTransform().Position();
        return Length(Vec3(offset.x, 0, offset.z));
    };
    EXPECT_NEAR(behindTank(), camera.distance, 1) << "the trunk does not pull the camera in";

    // Drive on, leaving it behind the camera too, and it shows whole again.
    Keys().KeyDown(Key::W);
    RunSeconds(5);
    Keys().KeyUp(Key::W);
    RunSeconds(1);
    EXPECT_EQ(behind.Opacity(), 1);
    EXPECT_EQ(crown->GetMaterial(), shared) << "and draws with the wood again";

    // A wall is no tree: the camera stands before it at once, and eases back once it is gone.
    const Vec3 now = tank.GetTransform().Position();
    // Centred 4 m behind the tank and 1 m thick, so its near face is 3.5 m away and the camera has
    // to stand at about 3.
    SceneObject& wall = Build(fmt::format("{{position: [{}, {}, {}], BoxCollider: {{Size: [1, 20, 12]}}}}", now.x - 4,
                                          GroundAt(now.x, now.z) + 10, now.z));
    RunFrames(2);
    EXPECT_NEAR(behindTank(), 3, 0.6f);
    wall.Destroy();
    RunFrames(2);
    // Two frames after the wall is gone the camera may have moved only a little; two seconds later
    // it must be back at its full distance.
    EXPECT_LT(behindTank(), 4.5f) << "no jump back";
    RunSeconds(2);
    EXPECT_NEAR(behindTank(), camera.distance, 1);
}

TEST_F(DrivingTest, AWalkerIsFollowedFromFurtherBackWithItsFeetAndHeadBelowTheCrosshair) {
    constexpr int FirstWalker = 7;
    // Spawn puts down the vehicle that the account has selected, so the choice has to come first.
    Account::Instance().SetCurrentShipIndex(FirstWalker);
    SceneObject& walker = Spawn(-250, -240, 90);
    const GameCamera& camera = *GetWorld().FindByName("GameCamera")->Find<GameCamera>();
    RunSeconds(1);
    const Vec3 offset = camera.GetTransform().Position() - walker.GetTransform().Position();
    EXPECT_GT(Length(Vec3(offset.x, 0, offset.z)), camera.distance * 1.2f);

    const Camera& view = *Camera::Main(GetWorld());
    // Viewport heights run from 0 at the bottom to 1 at the top, so the whole figure has to fit
    // between 0.1 and 0.5.
    const Vec3 feet = view.WorldToViewport(walker.GetTransform().Position());
    const Vec3 head = view.WorldToViewport(camera.playerCar->Position());
    EXPECT_GT(feet.y, 0.1f) << "the feet are in view, above the power buttons";
    EXPECT_LT(head.y, 0.5f) << "the crosshair stays clear";
}

}

TEST_F(DrivingTest, TheCrosshairKeepsItsPlaceOnTheScreenWhenTheWindowChangesSize) {
    Spawn(-250, -240, 90);
    // The crosshair's centre as a fraction of the screen: a centre at (1200, 540) on 2400 by 1080
    // gives (0.5, 0.5). Fractions can be compared across sizes where pixels cannot.
    const auto share = [this] {
        const Rect shown = Box::Around(*GetWorld().FindByName("Controls/Crosshair"))->ScreenRect();
        return shown.Center() / GetWorld().Get<Screen>().Size();
    };
    RunSeconds(1);
    const Vec2 before = share();
    // A wide, a nearly square and an upright window, so that both a change of shape and a change
    // of size are covered.
    for (const glm::ivec2& size : {glm::ivec2(2400, 1080), glm::ivec2(1024, 768), glm::ivec2(720, 1280)}) {
        GetWorld().Get<Screen>().Resize(size);
        // Gives the layout time to follow the new size before it is measured.
        RunSeconds(1);
        EXPECT_NEAR(share().x, before.x, 0.01f) << size.x << "x" << size.y;
        EXPECT_NEAR(share().y, before.y, 0.01f) << size.x << "x" << size.y;
    }
}
