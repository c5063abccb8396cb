#pragma once

#include "engine/ui/controls/Button.h"

namespace engine {
class VirtualButton;
}

namespace Taldorin::UI {

/// The named buttons that on-screen controls can hold down for the input layer.
enum class ButtonInputs { NoInput, SteerLeft, SteerRight, Throttle, Brake, FireMain, FireTorpedo, Repair, Airstrike };

/// A canvas button that holds a named virtual button of the input layer while a finger is on it, and tints every
/// graphic under it together.
class CrossPlatformButton : public engine::Button {
public:
    ButtonInputs buttonInput = ButtonInputs::NoInput;

    static void Describe(engine::TypeBuilder<CrossPlatformButton>& type);

    /// Every graphic under the face, the face included; gathered once.
    const std::vector<engine::Ref<engine::Graphic>>& Graphics();

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

protected:
    void OnWake() override;
    void Show(Look look, bool instantly) override;

private:
    engine::Ref<engine::VirtualButton> virtualButton;
    std::vector<engine::Ref<engine::Graphic>> m_graphics;
    bool gathered = false;
};

}
