/*
 * Binds the buttons and the slider each time the screen is enabled, then fills them from the
 * account, and unbinds them when it is disabled. A click on a movement or camera button moves the
 * highlight within its pair and announces the choice on the event hub. Sensitivity and auto-aim
 * are written to the account directly, after which the camera or the targeting is told. Each
 * control is optional, and a missing one is skipped.
 */
#include "missions/screens/ControlsUI.h"

#include "combat/cameras/GameCamera.h"
#include "core/events/EventManager.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "missions/screens/CameraSensitivity.h"

using namespace engine;
using Taldorin::UI::UIButton;

namespace {

/// What a sensitivity that was never set well is taken to be.
constexpr float MiddleSensitivity = 0.5f;

}

void ControlsUI::Describe(TypeBuilder<ControlsUI>& type) {
    type.Field("PaddelsButton", &ControlsUI::PaddelsButton);
    type.Field("JoystickButton", &ControlsUI::JoystickButton);
    type.Field("TiltButton", &ControlsUI::TiltButton);
    type.Field("TouchButton", &ControlsUI::TouchButton);
    type.Field("AimToggleButton", &ControlsUI::AimToggleButton);
    type.Field("SensitivitySlider", &ControlsUI::SensitivitySlider);
    type.Field("InGameCamera", &ControlsUI::InGameCamera);
    type.Method("OnMovementControls", &ControlsUI::OnMovementControls);
    type.Method("OnRotateControls", &ControlsUI::OnRotateControls);
    type.Method("OnSensitivityChanged", &ControlsUI::OnSensitivityChanged);
    type.Method("OnToggleAim", &ControlsUI::OnToggleAim);
}

void ControlsUI::OnEnabled() {
    if (PaddelsButton)
        PaddelsButton->onClick.Add(this, [this] { OnMovementControls(ThrottleType::Paddels); });
    if (JoystickButton)
        JoystickButton->onClick.Add(this, [this] { OnMovementControls(ThrottleType::Joystick); });
    if (TiltButton)
        TiltButton->onClick.Add(this, [this] { OnRotateControls(ControlType::Tilt); });
    if (TouchButton)
        TouchButton->onClick.Add(this, [this] { OnRotateControls(ControlType::Touch); });
    if (AimToggleButton)
        AimToggleButton->onClick.Add(this, &ControlsUI::OnToggleAim);
    if (SensitivitySlider)
        SensitivitySlider->OnReleased.Add(this, &ControlsUI::OnSliderReleased);

    Account& account = Account::Instance();
    if (SensitivitySlider) {
        float sensitivity = account.RotateSensitivity();
        // A negative value marks a sensitivity that was not set; the middle value replaces it in
        // the account too, so later readers get 0.5 rather than the marker.
        if (sensitivity < 0) {
            sensitivity = MiddleSensitivity;
            account.SetRotateSensitivity(sensitivity);
        }
        // Stored without notice, because this is the saved value and not a new choice by the
        // player.
        SensitivitySlider->Store(sensitivity, Slider::Notify::No);
    }
    const ThrottleType movement = account.MovementControls();
    ControlType rotation = account.RotateControls();
    // Without a sensor the tilt never changes and the camera could not be turned: only the drag is offered.
    const bool tilts = GetWorld().Get<Input>().HasTiltSensor();
    if (TiltButton)
        TiltButton->SetInteractable(tilts);
    // A saved tilt setting cannot stay in force here, so the change to touch is announced as well
    // as shown; otherwise the highlight and the camera would disagree.
    if (!tilts && rotation == ControlType::Tilt) {
        rotation = ControlType::Touch;
        EventManager::SetCameraControl(static_cast<int>(rotation));
    }
    Select(PaddelsButton, movement == ThrottleType::Paddels);
    Select(JoystickButton, movement == ThrottleType::Joystick);
    Select(TiltButton, rotation == ControlType::Tilt);
    Select(TouchButton, rotation == ControlType::Touch);
    // The toggle shows the saved setting, whatever it showed when the screen was last left.
    Select(AimToggleButton, account.AutoAim());
}

// OnEnabled binds again each time, so a binding left in place would make one click run its handler
// twice. Four of the buttons hold lambdas, which Remove could not name, hence RemoveAllOf.
void ControlsUI::OnDisabled() {
    for (const Ref<UIButton>& button : {PaddelsButton, JoystickButton, TiltButton, TouchButton, AimToggleButton})
        if (button)
            button->onClick.RemoveAllOf(this);
    if (SensitivitySlider)
        SensitivitySlider->OnReleased.Remove(this, &ControlsUI::OnSliderReleased);
}

void ControlsUI::Select(const Ref<UIButton>& button, bool selected) {
    if (button)
        button->SetSelected(selected);
}

// Both buttons are set from the one type, so choosing the joystick also clears the paddles.
void ControlsUI::OnMovementControls(ThrottleType type) {
    Select(PaddelsButton, type == ThrottleType::Paddels);
    Select(JoystickButton, type == ThrottleType::Joystick);
    EventManager::SetMovementControl(static_cast<int>(type));
}

void ControlsUI::OnRotateControls(ControlType type) {
    Select(TiltButton, type == ControlType::Tilt);
    Select(TouchButton, type == ControlType::Touch);
    EventManager::SetCameraControl(static_cast<int>(type));
}

void ControlsUI::OnSliderReleased() {
    if (SensitivitySlider)
        OnSensitivityChanged(SensitivitySlider->Value());
}

// The account is written first, so that the new value is already there when the camera updates.
// The camera is handed -1 and not the value itself.
void ControlsUI::OnSensitivityChanged(float value) {
    Account::Instance().SetRotateSensitivity(value);
    if (InGameCamera)
        InGameCamera->UpdateCameraSensitivity(-1);
}

void ControlsUI::OnToggleAim() {
    // The new setting is the button's selected state at the moment of the call; without a button
    // it counts as off.
    const bool on = AimToggleButton && AimToggleButton->Selected();
    Account::Instance().SetAutoAim(on);
    EventManager::ToggleTargeting(on);
}
