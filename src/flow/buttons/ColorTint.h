#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "flow/buttons/ButtonBehaviour.h"

namespace Taldorin::UI {

/// Tints the button's graphic for its state: normal, highlighted, pressed, disabled or selected. Each change eases
/// over a moment of real time, so buttons answer in a paused menu too.
class ColorTint : public ButtonBehaviour {
public:
    engine::Color normalColor = engine::Colors::White;
    engine::Color highlightedColor = engine::Colors::White;
    engine::Color pressedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Color SelectedColor{0.5f, 0.5f, 0.5f, 1};
    float fadeDuration = 0.1f;
    engine::Ease easetype = engine::Ease::Linear;

    static void Describe(engine::TypeBuilder<ColorTint>& type);

    void OnInteractable(bool value) override;
    void OnSelected() override;
    void OnPointerClick(const engine::PointerEvent& pointer) override;
    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerEnter(const engine::PointerEvent& pointer) override;
    void OnPointerExit(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

    /// These test nothing, for content that calls them.
    void PressedState() { SetDown(); }
    void UnpressedState() { TweenTo(GetNormalColor()); }
    void SetDown() { TweenTo(pressedColor); }
    void SetUp() { TweenTo(GetNormalColor()); }

    /// The colour at rest: the selected one while the button is selected.
    engine::Color GetNormalColor() const { return ButtonSelected() ? SelectedColor : normalColor; }

private:
    bool Reacts() const;
    void TweenTo(engine::Color color);
};

}
