#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "flow/buttons/ButtonBehaviour.h"

namespace Taldorin::UI {

/// Tints a part of the button for its state: normal, highlighted, pressed, disabled or selected. Each change eases
/// over a moment of real time, so buttons answer in a paused menu too. The kinds differ in what they tint and in
/// the colour that a lifted finger leaves.
class StateTint : public ButtonBehaviour {
public:
    engine::Color normalColor = engine::Colors::White;
    engine::Color highlightedColor = engine::Colors::White;
    engine::Color pressedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 0.5f};
    engine::Color SelectedColor{0.5f, 0.5f, 0.5f, 1};
    float fadeDuration = 0.1f;
    engine::Ease easetype = engine::Ease::Linear;

    static void Describe(engine::TypeBuilder<StateTint>& type);

    void OnInteractable(bool value) override;
    void OnSelected() override;
    void OnPointerClick(const engine::PointerEvent& pointer) override;
    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerEnter(const engine::PointerEvent& pointer) override;
    void OnPointerExit(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

    /// These test nothing, for content that calls them.
    void PressedState() { TweenTo(pressedColor); }
    void UnpressedState() { TweenTo(LiftedColor()); }

    /// The colour at rest: the selected one while the button is selected.
    engine::Color GetNormalColor() const { return ButtonSelected() ? SelectedColor : normalColor; }

protected:
    virtual bool HasTarget() const = 0;
    virtual void Paint(engine::Color color, float seconds, engine::Ease ease) = 0;

    /// What a lifted finger leaves: the colour at rest.
    virtual engine::Color LiftedColor() const { return GetNormalColor(); }

    void TweenTo(engine::Color color) { Paint(color, fadeDuration, easetype); }

private:
    bool Reacts() const { return HasTarget() && ButtonInteractable(); }
};

}
