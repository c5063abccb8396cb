#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

class CameraSensitivity;
class GameCamera;
namespace Taldorin::UI {
class UIButton;
}

/// The controls screen: paddles or stick for driving, tilt or drag for the camera, how fast the camera turns, and
/// auto-aim. The account keeps the choices; the screen announces each change, so that the input, the camera and the
/// crosshair follow at once.
class ControlsUI : public engine::Component {
public:
    engine::Ref<Taldorin::UI::UIButton> PaddelsButton;
    engine::Ref<Taldorin::UI::UIButton> JoystickButton;
    engine::Ref<Taldorin::UI::UIButton> TiltButton;
    engine::Ref<Taldorin::UI::UIButton> TouchButton;
    engine::Ref<Taldorin::UI::UIButton> AimToggleButton;
    engine::Ref<CameraSensitivity> SensitivitySlider;
    engine::Ref<GameCamera> InGameCamera;

    static void Describe(engine::TypeBuilder<ControlsUI>& type);

    virtual void OnMovementControls(ThrottleType type);
    virtual void OnRotateControls(ControlType type);
    virtual void OnSensitivityChanged(float value);
    virtual void OnToggleAim();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Select(const engine::Ref<Taldorin::UI::UIButton>& button, bool selected);
    void OnSliderReleased();
};
