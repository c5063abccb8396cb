#pragma once

#include "flow/buttons/ButtonBehaviour.h"

namespace Taldorin::UI {

/// Keeps turning the button's target, or holds it at an angle, according to its state. The turn is a step per
/// frame.
class ContinuingRotation : public ButtonBehaviour {
public:
    struct RotaionInfo {
        /// True: turn by `Rotation` each frame; false: hold the world angles `Rotation`.
        bool Enable = false;
        engine::Vec3 Rotation{0};

        static void Describe(engine::TypeBuilder<RotaionInfo>& type);
    };

    RotaionInfo Normal;
    /// Kept for content; the finger's hovering never chooses it.
    RotaionInfo Enter;
    RotaionInfo Pressed;
    RotaionInfo Disabled;
    RotaionInfo Selected;

    static void Describe(engine::TypeBuilder<ContinuingRotation>& type);

    void OnPointerClick(const engine::PointerEvent& /*pointer*/) override { _pressed = false; }
    void OnPointerDown(const engine::PointerEvent& /*pointer*/) override { _pressed = true; }
    void OnPointerEnter(const engine::PointerEvent& /*pointer*/) override { _pressed = false; }
    void OnPointerExit(const engine::PointerEvent& /*pointer*/) override { _pressed = false; }
    void OnPointerUp(const engine::PointerEvent& /*pointer*/) override { _pressed = false; }

    const RotaionInfo& GetNormalRotation() const;

protected:
    void OnFrame() override;

private:
    bool _pressed = false;
};

}
