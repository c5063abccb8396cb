/*
 * Chooses the colour for each button event and leaves the painting to the derived kinds, through
 * TweenTo and their Paint.
 */
#include "flow/buttons/StateTint.h"

using namespace engine;

namespace Taldorin::UI {

void StateTint::Describe(TypeBuilder<StateTint>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("normalColor", &StateTint::normalColor);
    type.Field("highlightedColor", &StateTint::highlightedColor);
    type.Field("pressedColor", &StateTint::pressedColor);
    type.Field("disabledColor", &StateTint::disabledColor);
    type.Field("SelectedColor", &StateTint::SelectedColor);
    type.Field("fadeDuration", &StateTint::fadeDuration);
    type.Field("easetype", &StateTint::easetype);
    type.Method("PressedState", &StateTint::PressedState);
    type.Method("UnpressedState", &StateTint::UnpressedState);
}

// Does not ask Reacts, which is false for a button that is not interactable and would hold back
// disabledColor. Paint can therefore be reached without a target.
void StateTint::OnInteractable(bool value) {
    TweenTo(value ? GetNormalColor() : disabledColor);
}

void StateTint::OnSelected() {
    if (Reacts())
        TweenTo(GetNormalColor());
}

void StateTint::OnPointerClick(const PointerEvent& /*pointer*/) {
    if (Reacts())
        TweenTo(GetNormalColor());
}

void StateTint::OnPointerDown(const PointerEvent& /*pointer*/) {
    if (Reacts())
        PressedState();
}

void StateTint::OnPointerEnter(const PointerEvent& /*pointer*/) {
    if (Reacts())
        TweenTo(highlightedColor);
}

void StateTint::OnPointerExit(const PointerEvent& /*pointer*/) {
    if (Reacts())
        TweenTo(GetNormalColor());
}

// Goes through LiftedColor, which a kind may override, while a click uses GetNormalColor. On a
// selected TextColorTint, up eases to normalColor and click to SelectedColor.
void StateTint::OnPointerUp(const PointerEvent& /*pointer*/) {
    if (Reacts())
        UnpressedState();
}

}
