/*
 * The base slider handles the lifted finger first, so listeners of OnReleased run after that
 * handling.
 */
#include "missions/screens/CameraSensitivity.h"

void CameraSensitivity::Describe(engine::TypeBuilder<CameraSensitivity>& type) {
    type.Base<engine::Slider>();
    type.Field("OnReleased", &CameraSensitivity::OnReleased);
}

void CameraSensitivity::OnPointerUp(const engine::PointerEvent& pointer) {
    Slider::OnPointerUp(pointer);
    OnReleased.Raise();
}
