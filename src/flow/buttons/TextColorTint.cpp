#include "flow/buttons/TextColorTint.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/text/Label.h"

using namespace engine;

namespace Taldorin::UI {

void TextColorTint::Describe(TypeBuilder<TextColorTint>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("normalColor", &TextColorTint::normalColor);
    type.Field("highlightedColor", &TextColorTint::highlightedColor);
    type.Field("pressedColor", &TextColorTint::pressedColor);
    type.Field("disabledColor", &TextColorTint::disabledColor);
    type.Field("SelectedColor", &TextColorTint::SelectedColor);
    type.Field("fadeDuration", &TextColorTint::fadeDuration);
    type.Field("easetype", &TextColorTint::easetype);
    type.Method("PressedState", &TextColorTint::PressedState);
    type.Method("UnpressedState", &TextColorTint::UnpressedState);
}

bool TextColorTint::Reacts() const {
    return Text && ButtonInteractable();
}

void TextColorTint::TweenTo(Color color) {
    if (Text)
        Tweens::Property(*Text, &Label::GetColor, &Label::SetColor, color, fadeDuration).SetEase(easetype).InRealTime();
}

void TextColorTint::OnInteractable(bool value) {
    TweenTo(value ? GetNormalColor() : disabledColor);
}

void TextColorTint::OnSelected() {
    if (Reacts())
        TweenTo(GetNormalColor());
}

void TextColorTint::OnPointerClick(const PointerEvent& /*pointer*/) {
    if (Reacts())
        TweenTo(GetNormalColor());
}

void TextColorTint::OnPointerDown(const PointerEvent& /*pointer*/) {
    if (Reacts())
        PressedState();
}

void TextColorTint::OnPointerEnter(const PointerEvent& /*pointer*/) {
    if (Reacts())
        TweenTo(highlightedColor);
}

void TextColorTint::OnPointerExit(const PointerEvent& /*pointer*/) {
    if (Reacts())
        TweenTo(GetNormalColor());
}

void TextColorTint::OnPointerUp(const PointerEvent& /*pointer*/) {
    if (Reacts())
        UnpressedState();
}

}
