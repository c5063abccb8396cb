/*
 * Turns input events into a wanted yaw and a pitch, and leaves the movement to RCCCamera. The
 * input handlers store the latest values; OnFrame adds them to yaw and CurrentMovementRotation,
 * and OnLateFrame then lets the base follow that yaw or the locked target. Both classes listen for
 * the lock: the base keeps the target that it turns to, while lockTarget here decides which of the
 * two ways is taken. CameraZoom slows the yaw and changes the pitch limits through the public
 * fields.
 */
#include "combat/cameras/GameCamera.h"

#include "core/events/EventManager.h"
#include "engine/scene/Transform.h"
#include "flow/account/Account.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// Degrees of yaw a frame for a full turn input.
constexpr float YawPerInput = 10;

/// The tilt's pitch input is read over this range either side of the resting tilt.
constexpr float TiltPitchRange = 0.4f;

// Drops jitter below half a hundredth: 0.004 becomes 0, and 0.126 becomes 0.13.
float Hundredths(float value) {
    return static_cast<float>(RoundToInt(static_cast<double>(value) * 100)) / 100;
}

// Zero counts as positive, so a resting input turns nothing only where YawCurve is 0 at 0.
float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

}

void GameCamera::Describe(TypeBuilder<GameCamera>& type) {
    type.Base<RCCCamera>();
    type.Field("YawCurve", &GameCamera::YawCurve);
    type.Field("rotateControlInput", &GameCamera::rotateControlInput);
    type.Field("MinHorizontalSpeed", &GameCamera::MinHorizontalSpeed);
    type.Field("MaxHorizontalSpeed", &GameCamera::MaxHorizontalSpeed);
    type.Field("MinVerticalSpeed", &GameCamera::MinVerticalSpeed);
    type.Field("MaxVerticalSpeed", &GameCamera::MaxVerticalSpeed);
    type.Field("CameraSpeedModifier", &GameCamera::CameraSpeedModifier);
    type.Field("VerticalSpeedTouch", &GameCamera::VerticalSpeedTouch);
    type.Field("VerticalSpeedTilt", &GameCamera::VerticalSpeedTilt);
    type.Field("InitialVerticalTiltSpeed", &GameCamera::InitialVerticalTiltSpeed);
    type.Field("MaxYawAngle", &GameCamera::MaxYawAngle);
    type.Field("MinYawAngle", &GameCamera::MinYawAngle);
    type.Field("MinimapCamera", &GameCamera::MinimapCamera);
    type.Method("UpdateCameraSensitivity", &GameCamera::UpdateCameraSensitivity);
}

void GameCamera::OnEnabled() {
    RCCCamera::OnEnabled();
    EventManager::OnTargetLocked.Add(this, &GameCamera::EventManager_OnTargetLocked);
    EventManager::OnXAccelerationChanged.Add(this, &GameCamera::EventManager_OnXAccelerationChanged);
    EventManager::OnYAccelerationChanged.Add(this, &GameCamera::EventManager_OnYAccelerationChanged);
    EventManager::OnRotateControlSetupChanged.Add(this, &GameCamera::EventManager_OnRotateControlSetupChanged);
}

void GameCamera::OnDisabled() {
    // Each handler is removed by name, which leaves the base's own lock handler for
    // RCCCamera::OnDisabled to remove.
    EventManager::OnTargetLocked.Remove(this, &GameCamera::EventManager_OnTargetLocked);
    EventManager::OnXAccelerationChanged.Remove(this, &GameCamera::EventManager_OnXAccelerationChanged);
    EventManager::OnYAccelerationChanged.Remove(this, &GameCamera::EventManager_OnYAccelerationChanged);
    EventManager::OnRotateControlSetupChanged.Remove(this, &GameCamera::EventManager_OnRotateControlSetupChanged);
    RCCCamera::OnDisabled();
}

void GameCamera::OnFirstFrame() {
    RCCCamera::OnFirstFrame();
    EventManager::GetCameraControl({this, [this](int control) { rotateControlInput = ControlType(control); }});
    UpdateCameraSensitivity(-1);
}

// With the default ranges, 0.5 gives a HorizontalSpeed of 0.3 + 0.5 * 0.7 = 0.65.
void GameCamera::UpdateCameraSensitivity(float value) {
    if (value < 0)
        value = Account::Instance().RotateSensitivity();
    VerticalSpeed = MinVerticalSpeed + value * (MaxVerticalSpeed - MinVerticalSpeed);
    HorizontalSpeed = MinHorizontalSpeed + value * (MaxHorizontalSpeed - MinHorizontalSpeed);
    LogInfo("Camera sensitivity percentage: {}%, HorizontalSpeed: {}, VerticalSpeed: {}", value * 100, HorizontalSpeed,
            VerticalSpeed);
}

void GameCamera::EventManager_OnTargetLocked(Ref<Transform> locked) {
    if (!locked) {
        // Only a lock that ends hands the heading back to the drag; an unlock without a lock, as each frame that the
        // crosshair lies on the ground, would undo the turn that the drag has asked for and not yet made.
        if (lockTarget)
            yaw = GetTransform().LocalEuler().y;
        lockTarget = nullptr;
        return;
    }
    Transform& root = locked->Root();
    // A repeated event for the same target must not reset lastYaw, or the turn that the player has
    // added since the lock, yaw - lastYaw, would be lost.
    if (lockTarget.Get() != &root) {
        lockTarget = root;
        lastYaw = yaw;
    }
}

void GameCamera::EventManager_OnXAccelerationChanged(float value) {
    _curX = Hundredths(value);
}

void GameCamera::EventManager_OnYAccelerationChanged(float value) {
    _curY = Hundredths(value);
}

void GameCamera::OnFrame() {
    RCCCamera::OnFrame();
    // Only the latest input turns the camera: a device held still, or a source that stopped, turns nothing.
    const float x = _curX;
    // Moves only the wanted yaw: a curve value of 0.5 at speed 0.65 and zoom factor 0.25 adds 0.5
    // * 10 * 0.65 * 0.25, about 0.81 degrees.
    yaw += SignOf(x) * YawCurve.Evaluate(std::abs(x)) * YawPerInput * HorizontalSpeed * CameraSpeedModifier;

    float pitch = 0;
    float side = 0;
    if (rotateControlInput == ControlType::Touch) {
        side = SignOf(_curY);
        pitch = -(YawCurve.Evaluate(std::abs(_curY)) * VerticalSpeedTouch);
    } else if (rotateControlInput == ControlType::Tilt) {
        const float c = Clamp((_curY + InitialVerticalTiltSpeed) / TiltPitchRange - InitialVerticalTiltSpeed,
                              -TiltPitchRange, TiltPitchRange);
        side = SignOf(c);
        pitch = YawCurve.Evaluate(std::abs(c)) * VerticalSpeedTilt;
    }
    // The limits are named for yaw but bound the pitch. They also apply without input, so a zoom
    // level with tighter limits pulls the pitch in on the next frame.
    CurrentMovementRotation.x = Clamp(CurrentMovementRotation.x + pitch * side, MinYawAngle, MaxYawAngle);

    // Reports the heading that the camera has reached, which can trail yaw.
    EventManager::CameraYawChanged(GetTransform().Euler().y);
    EventManager::CameraPitchChanged(CurrentMovementRotation.x);
    if (MinimapCamera && playerCar) {
        const Vec3 at = playerCar->Position();
        MinimapCamera->SetPosition({at.x, MinimapCamera->Position().y, at.z});
    }
}

void GameCamera::OnLateFrame() {
    if (lockTarget)
        DoLockLogic();
    else
        DoLogic();
}
