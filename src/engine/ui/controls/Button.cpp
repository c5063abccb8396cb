/*
 * Adds click and hold events to a control, both silent while it is not interactable, except for
 * the release of a hold already reported.
 */
#include "engine/ui/controls/Button.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Control>();
    type.Field("OnClick", &Button::OnClick);
    type.Field("OnHeld", &Button::OnHeld);
}

void Button::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    held = IsInteractable();
    if (held)
        OnHeld.Raise(true);
}

void Button::OnPointerUp(const PointerEvent& pointer) {
    Control::OnPointerUp(pointer);
    // A button disabled in mid-press still reports its release, while one disabled before the
    // press reports neither.
    if (std::exchange(held, false))
        OnHeld.Raise(false);
}

void Button::OnPointerClick(const PointerEvent& /*pointer*/) {
    if (IsInteractable())
        OnClick.Raise();
}

}
