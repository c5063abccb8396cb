/*
 * Keeps a slider silent while its value moves, then reports one whole number when the drag ends.
 */
#include "flow/groups/UISlider.h"

using namespace engine;

namespace Taldorin::UI {

void UISlider::Describe(TypeBuilder<UISlider>& type) {
    type.Base<Slider>();
    type.Field("onBeginDrag", &UISlider::onBeginDrag);
    type.Field("onDrag", &UISlider::onDrag);
    type.Field("onEndDrag", &UISlider::onEndDrag);
}

void UISlider::Store(float number, Notify /*notify*/) {
    Slider::Store(number, Notify::No);
}

void UISlider::OnBeginDrag(const PointerEvent& pointer) {
    if (IsInteractable())
        onBeginDrag.Raise(pointer);
}

void UISlider::OnDrag(const PointerEvent& pointer) {
    Slider::OnDrag(pointer);
    if (IsInteractable())
        onDrag.Raise(pointer);
}

void UISlider::OnEndDrag(const PointerEvent& pointer) {
    if (IsInteractable())
        onEndDrag.Raise(pointer);
    // Runs even if the slider was disabled during the drag. A value of 2.6 is stored as 3 and then
    // reported once through OnChanged, since this Store asks for no notification.
    Store(static_cast<float>(RoundToInt(Value())), Notify::No);
    OnChanged.Raise(Value());
}

}
