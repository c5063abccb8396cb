/*
 * Keeps an on or off state, switched by clicks or, when momentary, by down and up. Changes after
 * loading go through SetOn, which also switches off the others in the group and updates the mark.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("AllowNone", &ToggleGroup::AllowNone);
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>();
    type.Field("On", &Toggle::on);
    type.Field("Mark", &Toggle::Mark);
    type.Field("Momentary", &Toggle::Momentary);
    type.Field("OnChanged", &Toggle::OnChanged);
    type.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) == value)
        return;
    // The others report their change before this one does. Their own calls pass false and so do
    // not search the group again. AllowNone is not consulted here, so code can leave a group with
    // none on.
    if (const Ref<ToggleGroup> group = GetOwner().FindInParents<ToggleGroup>(); group && on)
        for (const Ref<Toggle> other : group->GetOwner().FindAllInChildren<Toggle>(Search::IncludeInactive))
            if (other != this)
                other->SetOn(false);
    ShowMark();
    OnChanged.Raise(value);
}

void Toggle::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    if (Momentary && IsInteractable())
        SetOn(true);
}

void Toggle::OnPointerUp(const PointerEvent& pointer) {
    Control::OnPointerUp(pointer);
    // Interactable is not asked, so a toggle disabled while held still goes off.
    if (Momentary)
        SetOn(false);
}

void Toggle::OnPointerClick(const PointerEvent& /*pointer*/) {
    const Ref<ToggleGroup> group = GetOwner().FindInParents<ToggleGroup>();
    // Where none is not allowed, clicking the toggle that is on asks for on again, which SetOn
    // ignores.
    if (!Momentary && IsInteractable())
        SetOn(!on || (group && !group->AllowNone));
}

void Toggle::OnWake() {
    Control::OnWake();
    ShowMark();
}

void Toggle::ShowMark() const {
    if (Mark)
        Mark->SetActive(on);
}

}
