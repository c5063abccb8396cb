/*
 * Sends fingers, keys and tilt into the loaded battle controls and records what comes out as
 * events. The fixture subscribes to throttle, brake, steering, movement and camera turn, and each
 * handler stores the latest value in a field that the tests compare. A test first picks a layout
 * where it needs one, then runs a few frames so that the widgets exist before they are looked up
 * by name. Input takes effect only as frames run, so each change is followed by some before the
 * checks.
 */
#include "engine/input/Input.h"
#include "combat/cameras/GameCamera.h"
#include "combat/input/CustomJoystick.h"
#include "combat/input/InputManager.h"
#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// The battle's controls, and what they tell the vehicle and the camera.
class InputTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadScene("Essentials");
        EventManager::OnThrottleInputChanged.Add(&listener, [this](float value) { throttle = value; });
        EventManager::OnBrakeInputChanged.Add(&listener, [this](float value) { brake = value; });
        EventManager::OnSteeringInputChanged.Add(&listener, [this](float value) { steering = value; });
        EventManager::OnInputChanged.Add(&listener, [this](Vec2 value) { move = value; });
        EventManager::OnXAccelerationChanged.Add(&listener, [this](float value) { turnX = value; });
    }

    Vec2 CentreOf(std::string_view path) { return Box::Around(*GetWorld().FindByName(path))->ScreenRect().Center(); }

    Input& Fingers() { return GetWorld().Get<Input>(); }
    GameCamera& Camera() { return *GetWorld().FindByName("GameCamera")->Find<GameCamera>(); }

    Object listener;
    // The fields start at -1 and not at 0, so a check for rest cannot pass merely because no event
    // was ever received.
    float throttle = -1;
    float brake = -1;
    float steering = -1;
    float turnX = -1;
    Vec2 move{-1};
};

TEST_F(InputTest, TheStickSteersMostWhenCentredAndThrottlesWhenPushedAhead) {
    EventManager::SetMovementControl(static_cast<int>(ThrottleType::Joystick));
    RunFrames(2);
    const CustomJoystick& stick = *GetWorld().FindByName("Joystick")->Find<CustomJoystick>();
    const Vec2 centre = CentreOf("Joystick");
    const float range = stick.MovementRange();

    struct Case {
        // Pushes are in multiples of the stick's range, so 2 goes well past the edge and 0.05
        // barely moves it.
        Vec2 push;
        float throttle, brake, steering;
    };
    // A push beyond the range holds the knob at its edge, so a diagonal gives a little of each.
    const float diagonal = std::sqrt(0.5f);
    // For the diagonal both axes end at 0.707. The steering factor drops from 0.3 towards 0.1 to
    // about 0.159, and times 0.707 that leaves a steering of about 0.112.
    for (const Case& each :
         {Case{{2, 0}, 0, 0, 0.3f}, Case{{0, 2}, 1, 0, 0}, Case{{0, -2}, 0, 1, 0},
          Case{{2, 2}, diagonal, 0, Lerp(0.3f, 0.1f, diagonal) * diagonal}, Case{{0.05f, 0}, 0, 0, 0}}) {
        // Cleared for each case so that a value left by the one before cannot satisfy the checks.
        throttle = brake = steering = 0;
        Fingers().FingerDown(1, centre);
        RunFrames(1);
        Fingers().FingerMove(1, centre + each.push * range);
        RunFrames(2);
        const Vec2 deflection = stick.Deflection();
        // The first check uses the deflection that the stick reports and is therefore strict. The
        // ones after it compare with the ideal figures and leave 0.02 for the knob's real
        // position.
        EXPECT_NEAR(steering, Lerp(0.3f, 0.1f, std::abs(deflection.y)) * deflection.x, 1e-4f);
        EXPECT_NEAR(steering, each.steering, 0.02f) << each.push.x << ", " << each.push.y;
        EXPECT_NEAR(throttle, each.throttle, 0.02f) << each.push.x << ", " << each.push.y;
        EXPECT_NEAR(brake, each.brake, 0.02f) << each.push.x << ", " << each.push.y;
        EXPECT_EQ(move, deflection);
        Fingers().FingerUp(1, centre);
        RunFrames(2);
        EXPECT_EQ(stick.Deflection(), Vec2(0)) << "the knob springs back";
    }
}

TEST_F(InputTest, ThePaddlesAndKeysAddUpAndSendTheirMoveOnlyInThePaddleLayout) {
    EventManager::SetMovementControl(static_cast<int>(ThrottleType::Paddels));
    RunFrames(2);
    EXPECT_FALSE(GetWorld().FindByName("Joystick"));
    // The brake comes from a finger and the throttle from a key. Each reaches its full value on
    // its own channel, while in the combined move the two oppose each other and cancel to zero.
    Fingers().FingerDown(1, CentreOf("Paddles/Brake"));
    Fingers().KeyDown(Key::W);
    RunSeconds(1);
    EXPECT_EQ(throttle, 1);
    EXPECT_EQ(brake, 1);
    EXPECT_EQ(move, Vec2(0, 0));

    Fingers().KeyUp(Key::W);
    Fingers().FingerUp(1, CentreOf("Paddles/Brake"));
    Fingers().FingerDown(2, CentreOf("Paddles/Left"));
    Fingers().FingerDown(3, CentreOf("Paddles/Right"));
    RunSeconds(1);
    EXPECT_EQ(steering, 0) << "both sides held cancel";
    // Only the right finger is lifted, so the left paddle, still held by finger 2, takes over at
    // once with -1.
    Fingers().FingerUp(3, CentreOf("Paddles/Right"));
    RunFrames(2);
    EXPECT_EQ(steering, -1);
    EXPECT_EQ(move, Vec2(-1, 0));
}

TEST_F(InputTest, ADragTurnsTheCameraAndFadesOnceTheFingerRests) {
    RunFrames(2);
    const float yaw = Camera().yaw;
    const Vec2 start = CentreOf("TouchPanel");
    Fingers().FingerDown(1, start);
    // Ten moves of 15 on successive frames make a steady drag of 150 to the right, rather than a
    // single jump.
    for (int step = 1; step <= 10; ++step) {
        Fingers().FingerMove(1, start + Vec2(static_cast<float>(step) * 15, 0));
        RunFrames(1);
    }
    EXPECT_GT(turnX, 0);
    EXPECT_GT(Camera().yaw - yaw, 1) << "dragging right turns right";
    // The finger stays down without moving. The input has to die away by itself, and the yaw may
    // drift by no more than half a degree in the second that follows.
    RunSeconds(2);
    const float rested = Camera().yaw;
    EXPECT_NEAR(Camera().curX(), 0, 0.011f);
    RunSeconds(1);
    EXPECT_NEAR(Camera().yaw, rested, 0.5f);
    Fingers().FingerUp(1, start);
}

TEST_F(InputTest, TiltTurnsTheCameraWithoutBuildingUpAndADisabledSourceSendsRest) {
    EventManager::SetCameraControl(static_cast<int>(ControlType::Tilt));
    RunFrames(2);
    EXPECT_FALSE(GetWorld().FindByName("TouchControlsScreen")) << "tilting needs no touch panel";
    Fingers().SetTilt({0.4f, -0.5f, 0});
    RunFrames(10);
    EXPECT_EQ(Camera().curX(), 0.4f) << "the resting offset is not kept in the input";
    const float yaw = Camera().yaw;
    RunFrames(10);
    // The turn over ten frames is the measure for the next ten. If the tilt were added up from
    // frame to frame, twenty frames would turn the camera by more than twice as much.
    const float turned = Camera().yaw - yaw;
    RunFrames(10);
    EXPECT_NEAR(Camera().yaw - yaw, 2 * turned, 1e-3f) << "a steady tilt turns steadily";
    Fingers().SetTilt({0, -0.5f, 0});
    RunFrames(2);
    const float resting = Camera().yaw;
    RunSeconds(1);
    EXPECT_EQ(Camera().yaw, resting) << "a device held level turns nothing";

    // The key is still held when the source is disabled, so the throttle and the move have
    // something to return from. No frame runs before the checks, so the rest values must be sent
    // by the disabling itself.
    Fingers().KeyDown(Key::W);
    RunFrames(30);
    GetWorld().FindByName("Controls")->Find<InputManager>()->SetEnabled(false);
    EXPECT_EQ(throttle, 0);
    EXPECT_EQ(move, Vec2(0));
    EXPECT_EQ(turnX, 0);
}

}
