/*
 * Scales the button's target by tween as its state changes. Pointer events count only while the
 * button is interactable, so a disabled one keeps the scale that OnInteractable gave it.
 */
#include "flow/buttons/LocalScale.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Box.h"

using namespace engine;

namespace Taldorin::UI {

void LocalScale::Describe(TypeBuilder<LocalScale>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("normalScale", &LocalScale::normalScale);
    type.Field("highlightedScale", &LocalScale::highlightedScale);
    type.Field("pressedScale", &LocalScale::pressedScale);
    type.Field("disabledScale", &LocalScale::disabledScale);
    type.Field("SelectedScale", &LocalScale::SelectedScale);
    type.Field("scaleByPercentage", &LocalScale::scaleByPercentage);
    type.Field("fadeDuration", &LocalScale::fadeDuration);
    type.Field("easetype", &LocalScale::easetype);
    type.Method("PressedState", &LocalScale::PressedState);
    type.Method("UnpressedState", &LocalScale::UnpressedState);
    type.Method("SetDown", &LocalScale::SetDown);
    type.Method("SetUp", &LocalScale::SetUp);
}

Vec3 LocalScale::ProportionalScale() {
    // Worked out once and kept, so a later change of the rect's size has no effect. Zero marks it
    // as not yet done, and the z of 1 keeps any result from looking like that.
    if (ps != Vec3(0))
        return ps;
    const Vec2 size = Rect ? Rect->Size() : Vec2(0);
    const float w = size.x;
    const float h = size.y;
    const float p = scaleByPercentage;
    // A rect without a size shrinks evenly rather than by a share of nothing.
    if (w <= 0 || h <= 0)
        ps = Vec3(p, p, 1);
    else if (h > w)
        ps = Vec3(p, p + w / h * (1 - p), 1);
    else
        ps = Vec3(p + h / w * (1 - p), p, 1);
    return ps;
}

void LocalScale::SetDown() {
    // A percentage of 1 or more turns the proportional shrink off and leaves the choice to
    // pressedScale.
    TweenTo(scaleByPercentage < 1 ? ProportionalScale() : pressedScale);
}

void LocalScale::TweenTo(Vec3 scale) {
    if (Target)
        Tweens::Scale(*Target, scale, fadeDuration).SetEase(easetype).InRealTime();
}

void LocalScale::OnInteractable(bool value) {
    TweenTo(value ? GetNormalScale() : disabledScale);
}

void LocalScale::OnSelected() {
    // Selection changes the scale only when the button has a graphic, although the tween itself
    // moves Target.
    if (Graphic && ButtonInteractable())
        TweenTo(GetNormalScale());
}

void LocalScale::OnPointerClick(const PointerEvent& /*pointer*/) {
    if (ButtonInteractable())
        SetUp();
}

void LocalScale::OnPointerDown(const PointerEvent& /*pointer*/) {
    if (ButtonInteractable())
        SetDown();
}

void LocalScale::OnPointerEnter(const PointerEvent& /*pointer*/) {
    if (ButtonInteractable())
        TweenTo(highlightedScale);
}

void LocalScale::OnPointerExit(const PointerEvent& /*pointer*/) {
    if (ButtonInteractable())
        SetUp();
}

void LocalScale::OnPointerUp(const PointerEvent& /*pointer*/) {
    if (ButtonInteractable())
        SetUp();
}

}
