#pragma once

#include "engine/tween/Ease.h"
#include "flow/buttons/ButtonBehaviour.h"

namespace Taldorin::UI {

/// Scales the button's target for its state. A press can shrink it by a share of its short side, so that a wide
/// button gives as much as a small one.
class LocalScale : public ButtonBehaviour {
public:
    engine::Vec3 normalScale{1};
    engine::Vec3 highlightedScale{1};
    engine::Vec3 pressedScale{0.9f};
    engine::Vec3 disabledScale{1};
    engine::Vec3 SelectedScale{0.9f};

    /// Below 1, the pressed scale in proportion to the rect, in place of `pressedScale`.
    float scaleByPercentage = 0.95f;
    float fadeDuration = 0.1f;
    engine::Ease easetype = engine::Ease::Linear;

    static void Describe(engine::TypeBuilder<LocalScale>& type);

    void OnInteractable(bool value) override;
    void OnSelected() override;
    void OnPointerClick(const engine::PointerEvent& pointer) override;
    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerEnter(const engine::PointerEvent& pointer) override;
    void OnPointerExit(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

    /// These test nothing, for content that calls them.
    void PressedState() { TweenTo(pressedScale); }
    void UnpressedState() { TweenTo(normalScale); }
    void SetDown();
    void SetUp() { TweenTo(GetNormalScale()); }

    engine::Vec3 GetNormalScale() const { return ButtonSelected() ? SelectedScale : normalScale; }

    /// The short side shrinks by the whole share and the long one by less. Worked out once.
    engine::Vec3 ProportionalScale();

private:
    void TweenTo(engine::Vec3 scale);

    engine::Vec3 ps{0};
};

}
