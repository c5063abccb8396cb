#include "flow/buttons/ColorTint.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace Taldorin::UI {

void ColorTint::Describe(TypeBuilder<ColorTint>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("normalColor", &ColorTint::normalColor);
    type.Field("highlightedColor", &ColorTint::highlightedColor);
    type.Field("pressedColor", &ColorTint::pressedColor);
    type.Field("disabledColor", &ColorTint::disabledColor);
    type.Field("SelectedColor", &ColorTint::SelectedColor);
    type.Field("fadeDuration", &ColorTint::fadeDuration);
    type.Field("easetype", &ColorTint::easetype);
    type.Method("PressedState", &ColorTint::PressedState);
    type.Method("UnpressedState", &ColorTint::UnpressedState);
    type.Method("SetDown", &ColorTint::SetDown);
    type.Method("SetUp", &ColorTint::SetUp);
}

bool ColorTint::Reacts() const {
    return Graphic && ButtonInteractable();
}

void ColorTint::TweenTo(Color color) {
    if (Graphic)
        Tweens::Property(*Graphic, &Graphic::GetColor, &Graphic::SetColor, color, fadeDuration)
            .SetEase(easetype)
            .InRealTime();
}

void ColorTint::OnInteractable(bool value) {
    TweenTo(value ? GetNormalColor() : disabledColor);
}

void ColorTint::OnSelected() {
    if (Reacts())
        TweenTo(GetNormalColor());
}

void ColorTint::OnPointerClick(const PointerEvent& /*pointer*/) {
    if (Reacts())
        TweenTo(GetNormalColor());
}

void ColorTint::OnPointerDown(const PointerEvent& /*pointer*/) {
    if (Reacts())
        SetDown();
}

void ColorTint::OnPointerEnter(const PointerEvent& /*pointer*/) {
    if (Reacts())
        TweenTo(highlightedColor);
}

void ColorTint::OnPointerExit(const PointerEvent& /*pointer*/) {
    if (Reacts())
        UnpressedState();
}

void ColorTint::OnPointerUp(const PointerEvent& /*pointer*/) {
    if (Reacts())
        SetUp();
}

}
