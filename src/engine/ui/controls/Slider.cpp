/*
 * Turns a finger's horizontal place on a track into a number, and shows that number through the
 * anchors of a fill and a knob. Down and drag both lead through Follow to Store, where only a real
 * change moves the boxes and raises the event.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"

namespace engine {

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Control>();
    type.Field("Value", &Slider::value);
    type.Field("Min", &Slider::Min);
    type.Field("Max", &Slider::Max);
    type.Field("WholeNumbers", &Slider::WholeNumbers);
    type.Field("Fill", &Slider::Fill);
    type.Field("Knob", &Slider::Knob);
    type.Field("OnChanged", &Slider::OnChanged);
    type.Method("SetValue", &Slider::SetValue);
}

void Slider::Store(float number, Notify notify) {
    // NaN must not be stored, as it differs even from itself and would count as a change each
    // time. Clamping comes after rounding, so a Max of 2.5 turns 2.8 into 3 and then 2.5.
    number = std::isnan(number) ? Min : Clamp(WholeNumbers ? std::nearbyint(number) : number, Min, Max);
    if (std::exchange(value, number) == number)
        return;
    ShowValue();
    if (notify == Notify::Yes)
        OnChanged.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    Follow(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    Follow(pointer);
}

void Slider::OnEnabled() {
    Control::OnEnabled();
    ShowValue();
}

void Slider::Follow(const PointerEvent& pointer) {
    if (!IsInteractable())
        return;
    const Ref<Box> moving = Knob ? Knob : Fill;
    // The track is the parent, because the moving box shifts with the value. From 100 to 300
    // pixels, a finger at 250 picks 7.5 between 0 and 10.
    const Rect track = Box::Around(moving ? *moving->GetOwner().Parent() : GetOwner())->ScreenRect();
    SetValue(Lerp(Min, Max, InverseLerp(track.min.x, track.Max().x, pointer.Position.x)));
}

void Slider::ShowValue() const {
    const float fraction = InverseLerp(Min, Max, value);
    if (Fill)
        Fill->SetAnchor({Vec2(0), Vec2(fraction, 1)});
    if (Knob) {
        Knob->SetAlignment(Vec2(0.5f));
        Knob->SetAnchor(Anchor::At({fraction, 0.5f}));
    }
}

}
