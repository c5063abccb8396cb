#pragma once

#include "combat/cameras/RCCCamera.h"
#include "core/types/GameEnums.h"
#include "engine/math/Curve.h"

/// The battle camera as the player steers it: yaw and pitch from a drag or from the tilt through a response curve,
/// at the sensitivity of the account, the choice between following and keeping a locked target ahead, and the
/// minimap camera.
class GameCamera : public RCCCamera {
public:
    /// Maps the size of a turn input to a turn; serves yaw and pitch.
    engine::Curve YawCurve;
    ControlType rotateControlInput = ControlType::Touch;
    float MinHorizontalSpeed = 0.3f;
    float MaxHorizontalSpeed = 1;
    float HorizontalSpeed = 0.3f;
    float MinVerticalSpeed = 1;
    float MaxVerticalSpeed = 3;
    float VerticalSpeed = 1;

    /// The zoom slows the yaw by this.
    float CameraSpeedModifier = 1;
    float VerticalSpeedTouch = 1.5f;
    float VerticalSpeedTilt = 2;

    /// The resting tilt of the pitch.
    float InitialVerticalTiltSpeed = 0.5f;

    /// The limits of the pitch, in degrees.
    float MaxYawAngle = 20;
    float MinYawAngle = -20;
    engine::Ref<engine::Transform> MinimapCamera;
    engine::Ref<engine::Transform> lockTarget;

    static void Describe(engine::TypeBuilder<GameCamera>& type);

    /// The latest turn inputs, to the nearest hundredth.
    float curX() const { return _curX; }
    float curY() const { return _curY; }

    /// A share in 0..1 of the turn speeds' ranges, or -1 for the account's.
    void UpdateCameraSensitivity(float value);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void EventManager_OnTargetLocked(engine::Ref<engine::Transform> locked);
    void EventManager_OnXAccelerationChanged(float value);
    void EventManager_OnYAccelerationChanged(float value);
    void EventManager_OnRotateControlSetupChanged(int value) { rotateControlInput = static_cast<ControlType>(value); }

    float _curX = 0;
    float _curY = 0;
};
