/*
 * Merges key axes, pressed flags and device tilt into control values and sends them through
 * EventManager every frame. Two stored settings shape this: the rotate control decides whether
 * tilt is sent, and the throttle type whether the combined movement vector is. Both come in as
 * plain numbers, through change events and through callbacks handed over at the start.
 */
#include "combat/input/InputManager.h"

#include "core/events/EventManager.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void InputManager::Describe(TypeBuilder<InputManager>& type) {
    type.Order(-900);
    type.Field("TouchControlsScreen", &InputManager::TouchControlsScreen);
    type.Field("SteeringControls", &InputManager::SteeringControls);
    type.Field("ThrottleControls", &InputManager::ThrottleControls);
    type.Field("TiltSpeedX", &InputManager::TiltSpeedX);
    type.Field("TiltSpeedY", &InputManager::TiltSpeedY);
    type.Method("PressFire", &InputManager::PressFire);
    type.Method("ToggleThrottle", &InputManager::ToggleThrottle);
    type.Method("ToggleBrake", &InputManager::ToggleBrake);
    type.Method("ToggleRight", &InputManager::ToggleRight);
    type.Method("ToggleLeft", &InputManager::ToggleLeft);
    type.Method("OnSteeringInputChanged", &InputManager::OnSteeringInputChanged);
    type.Method("SetControlType", &InputManager::SetControlType);
    type.Method("OnMovementSetupChanged", &InputManager::OnMovementSetupChanged);
}

void InputManager::OnWake() {
    // Held from waking until destruction, so the layout also changes while this component is
    // disabled. The rotate control event is heard only while it is enabled.
    EventManager::OnMovementSetupChanged.Add(this, &InputManager::OnMovementSetupChanged);
    EventManager::GetMovementControl({this, &InputManager::OnMovementSetupChanged});
}

void InputManager::OnEnabled() {
    EventManager::GetMovementControl({this, &InputManager::OnMovementSetupChanged});
    EventManager::OnRotateControlSetupChanged.Add(this, &InputManager::SetControlType);
}

void InputManager::OnFirstFrame() {
    EventManager::GetCameraControl({this, &InputManager::SetControlType});
}

// Zeroes the same channels that OnFrame feeds; one added there needs its zero here as well.
void InputManager::OnDisabled() {
    EventManager::OnRotateControlSetupChanged.Remove(this, &InputManager::SetControlType);
    // A vehicle would otherwise go on with the last input held.
    EventManager::UpdateThrottleInput(0);
    EventManager::UpdateBrakeInput(0);
    EventManager::UpdateSteeringInput(0);
    EventManager::UpdateInput({0, 0});
    EventManager::UpdateXAcceleration(0);
    EventManager::UpdateYAcceleration(0);
}

void InputManager::OnDestroyed() {
    EventManager::OnMovementSetupChanged.Remove(this, &InputManager::OnMovementSetupChanged);
}

void InputManager::OnFrame() {
    const Input& input = GetWorld().Get<Input>();
    if (rotateControlInput == ControlType::Tilt) {
        Vec2 tilt(input.Tilt().x, input.Tilt().y);
        // Shortened before the speeds are applied, so a strong tilt counts as 1 and TiltSpeedX and
        // TiltSpeedY are the largest amounts sent.
        if (SquaredLength(tilt) > 1)
            tilt = Normalized(tilt);
        EventManager::UpdateXAcceleration(tilt.x * TiltSpeedX);
        EventManager::UpdateYAcceleration(tilt.y * TiltSpeedY);
    }
    const float ahead = input.AxisValue(KeyAxis::Vertical);
    const float side = input.AxisValue(KeyAxis::Horizontal);
    // Button and key add up to 1 at most: a pressed button with ahead at 0.5 makes 1.5, which is
    // cut to 1.
    const float throttle = Clamp01((_PressedThrottle ? 1.0f : 0.0f) + Clamp01(ahead));
    // The clamped term is zero or negative, so subtracting it adds the backward half of the axis:
    // ahead -0.4 without the button gives brake 0.4.
    const float brake = Clamp01((_PressedBrake ? 1.0f : 0.0f) - Clamp(ahead, -1, 0));
    // Left and right pressed together cancel out. Right pressed with side at -0.25 gives 0.75.
    const float steering = Clamp((_PressedRight ? 1.0f : 0.0f) - (_PressedLeft ? 1.0f : 0.0f) + side, -1, 1);
    EventManager::UpdateThrottleInput(throttle);
    EventManager::UpdateBrakeInput(brake);
    EventManager::UpdateSteeringInput(steering);
    // Throttle 1 with brake 0.4 gives 0.6 ahead. CustomJoystick sends this same vector itself, so
    // sending it in every layout would set the two against each other.
    if (throttleType == ThrottleType::Paddels)
        EventManager::UpdateInput({steering, Clamp(throttle - brake, -1, 1)});
}

void InputManager::PressFire() {
    EventManager::FireInput();
}

void InputManager::OnSteeringInputChanged(float input) {
    EventManager::UpdateSteeringInput(input);
}

// A number other than those of Tilt and Touch is still stored, but leaves the touch screen as it
// is.
void InputManager::SetControlType(int control) {
    rotateControlInput = static_cast<ControlType>(control);
    const auto kind = static_cast<ControlType>(control);
    if ((kind == ControlType::Tilt || kind == ControlType::Touch) && TouchControlsScreen)
        TouchControlsScreen->SetActive(kind == ControlType::Touch);
}

// Shows one layout out of the list and takes the throttle type from its index. With no layouts the
// type stays as it was.
void InputManager::OnMovementSetupChanged(int index) {
    if (ThrottleControls.empty())
        return;
    // With three layouts, index 7 becomes 2 and -1 becomes 0.
    const int chosen = std::clamp(index, 0, static_cast<int>(ThrottleControls.size()) - 1);
    // All are switched off first, so whichever was showing before, only the chosen one is left on.
    // Choosing the current layout again switches it off and on.
    for (const Ref<SceneObject>& layout : ThrottleControls)
        if (layout)
            layout->SetActive(false);
    if (const Ref<SceneObject>& layout = ThrottleControls[static_cast<size_t>(chosen)])
        layout->SetActive(true);
    // The place in the list doubles as the enum value, so the order of ThrottleControls must match
    // ThrottleType. An empty slot still sets the type.
    throttleType = static_cast<ThrottleType>(chosen);
}
