#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

/// Turns the battle's on-screen throttle, brake and steering buttons, the arrow and WASD keys and, in the tilt
/// set-up, the device's tilt into the hub's input events every frame; switches between the paddle and joystick
/// layouts and shows the touch-control screen in the touch camera set-up.
class InputManager : public engine::Component {
public:
    /// Shown only in the Touch set-up.
    engine::Ref<engine::SceneObject> TouchControlsScreen;
    std::vector<engine::Ref<engine::SceneObject>> SteeringControls;

    /// One layout for each ThrottleType.
    std::vector<engine::Ref<engine::SceneObject>> ThrottleControls;
    float TiltSpeedX = 1;
    float TiltSpeedY = 1;
    ControlType rotateControlInput = ControlType::Touch;
    ThrottleType throttleType = ThrottleType::Paddels;

    static void Describe(engine::TypeBuilder<InputManager>& type);

    void PressFire();
    void ToggleThrottle(bool state) { _PressedThrottle = state; }
    void ToggleBrake(bool state) { _PressedBrake = state; }
    void ToggleRight(bool state) { _PressedRight = state; }
    void ToggleLeft(bool state) { _PressedLeft = state; }
    void OnSteeringInputChanged(float input);
    void SetControlType(int control);
    void OnMovementSetupChanged(int index);

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    bool _PressedThrottle = false;
    bool _PressedBrake = false;
    bool _PressedRight = false;
    bool _PressedLeft = false;
};
