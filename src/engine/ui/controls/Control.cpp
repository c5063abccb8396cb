/*
 * Turns pointer events and the interactable flag into one of four looks, and fades a graphic's
 * tint to match. The handlers only note what the finger does and pass the resulting look to Show,
 * which a derived class may override. The notes are kept while the control is disabled too, so
 * enabling it in mid-press brings up the pressed look.
 */
#include "engine/ui/controls/Control.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Control::Describe(TypeBuilder<Control>& type) {
    type.Order(-700);
    type.Field("Interactable", &Control::interactable);
    type.Field("Face", &Control::Face);
    type.Field("NormalTint", &Control::NormalTint);
    type.Field("HighlightedTint", &Control::HighlightedTint);
    type.Field("PressedTint", &Control::PressedTint);
    type.Field("DisabledTint", &Control::DisabledTint);
    type.Field("TintMultiplier", &Control::TintMultiplier);
    type.Field("FadeSeconds", &Control::FadeSeconds);
    type.Method("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value)
        Show(CurrentLook(), false);
}

void Control::OnPointerEnter(const PointerEvent& /*pointer*/) {
    touched = true;
    Show(CurrentLook(), false);
}

void Control::OnPointerDown(const PointerEvent& /*pointer*/) {
    pressed = true;
    Show(CurrentLook(), false);
}

void Control::OnPointerUp(const PointerEvent& /*pointer*/) {
    pressed = false;
    Show(CurrentLook(), false);
}

void Control::OnPointerExit(const PointerEvent& /*pointer*/) {
    touched = false;
    Show(CurrentLook(), false);
}

Color Control::TintOf(Look look) const {
    // The look's number is the index, so this order must match the enum.
    const std::array tints{NormalTint, HighlightedTint, PressedTint, DisabledTint};
    return Color::FromVector(tints.at(static_cast<size_t>(look)).ToVector() * TintMultiplier);
}

void Control::Show(Look look, bool instantly) {
    if (Face)
        Face->FadeTint(TintOf(look), instantly ? 0 : FadeSeconds);
}

void Control::OnWake() {
    // The search can find nothing, which is why Show tests the face again.
    if (!Face)
        Face = GetOwner().Find<Graphic>();
}

void Control::OnEnabled() {
    Show(CurrentLook(), true);
}

Control::Look Control::CurrentLook() const {
    if (!interactable)
        return Look::Disabled;
    // Pressed outranks touched: enter and then down shows Pressed, and the up falls back to
    // Highlighted until the exit.
    return pressed ? Look::Pressed : touched ? Look::Highlighted : Look::Normal;
}

}
