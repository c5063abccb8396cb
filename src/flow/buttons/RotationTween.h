#pragma once

#include "engine/tween/Ease.h"
#include "flow/buttons/ButtonBehaviour.h"

namespace Taldorin::UI {

/// Turns the button's target to angles for its state, the short way round. It answers the finger also while the
/// button is disabled.
class RotationTween : public ButtonBehaviour {
public:
    engine::Vec3 normalRotation{0};
    engine::Vec3 highlightedRotation{0};
    engine::Vec3 pressedRotation{0};
    engine::Vec3 disabledRotation{0};
    engine::Vec3 SelectedRotation{0};
    float fadeDuration = 0.1f;
    engine::Ease easetype = engine::Ease::Linear;

    static void Describe(engine::TypeBuilder<RotationTween>& type);

    void OnInteractable(bool value) override;
    void OnSelected() override;
    void OnPointerClick(const engine::PointerEvent& /*pointer*/) override { SetUp(); }
    void OnPointerDown(const engine::PointerEvent& /*pointer*/) override { SetDown(); }
    void OnPointerEnter(const engine::PointerEvent& /*pointer*/) override { TweenTo(highlightedRotation); }
    void OnPointerExit(const engine::PointerEvent& /*pointer*/) override { SetUp(); }
    void OnPointerUp(const engine::PointerEvent& /*pointer*/) override { SetUp(); }

    void SetDown() { TweenTo(pressedRotation); }
    void SetUp() { TweenTo(GetNormalRotation()); }

    engine::Vec3 GetNormalRotation() const { return ButtonSelected() ? SelectedRotation : normalRotation; }

private:
    void TweenTo(engine::Vec3 euler);
};

}
