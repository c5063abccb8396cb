/*
 * Moves page elements with tweens: a slide with an optional fade, an endless turn, and a shrink
 * and return. The slide, fade and turn run in real time. Each component works on its own object,
 * and where there is an Easing curve, one without keys leaves the tween's own easing in place.
 */
#include "services/moregames/PageTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"

namespace Taldorin::MoreGames {

using namespace engine;

void TweenIn::Describe(TypeBuilder<TweenIn>& type) {
    type.Field("FadeIn", &TweenIn::FadeIn).Field("Easing", &TweenIn::Easing).Field("Speed", &TweenIn::Speed);
    type.Field("direction", &TweenIn::direction).Field("From", &TweenIn::From).Field("count", &TweenIn::count);
    type.Field("DoOnEbable", &TweenIn::DoOnEbable);
    type.Method("Animate", &TweenIn::Animate);
}

void TweenIn::OnEnabled() {
    if (DoOnEbable)
        Animate();
}

void TweenIn::Animate() {
    const Ref<Box> box = GetOwner().Find<Box>();
    if (!box)
        return;
    // The offset at the time of the call becomes the resting place, so the element should be at
    // rest when Animate is called. With Up, From 100 and rest (20, 50) it jumps to (20, -50) and
    // slides back to (20, 50).
    const Vec2 rest = box->Offset();
    Vec2 start = rest;
    switch (direction) {
    case TweenDirection::Left: start.x -= From; break;
    case TweenDirection::Right: start.x += From; break;
    case TweenDirection::Up: start.y -= From; break;
    case TweenDirection::Down: start.y += From; break;
    case TweenDirection::None: break;
    }
    box->SetOffset(start);
    Tween& slide = Tweens::Between<Vec2>(
        *box, [box] { return box->Offset(); }, [box](Vec2 value) { box->SetOffset(value); }, rest, Speed);
    slide.InRealTime();
    if (!Easing.keys.empty())
        slide.SetEase(Easing);
    if (const Ref<Image> image = GetOwner().Find<Image>(); image && FadeIn) {
        Color color = image->GetColor();
        color.a = 0;
        image->SetColor(color);
        Tween& fade = Tweens::Between<float>(
            *image, [image] { return image->GetColor().a; },
            [image](float alpha) {
                // The colour is read afresh at each step and only its alpha replaced, so a tint
                // set during the fade is kept.
                Color faded = image->GetColor();
                faded.a = alpha;
                image->SetColor(faded);
            },
            1.0f, 2 * Speed);
        // The fade is given twice the slide's Speed, so the picture is still clearing after it has
        // come to rest.
        fade.InRealTime();
        if (!Easing.keys.empty())
            fade.SetEase(Easing);
    }
}

void TweenRotate::Describe(TypeBuilder<TweenRotate>& type) {
    type.Field("Speed", &TweenRotate::Speed).Field("direction", &TweenRotate::direction);
}

void TweenRotate::OnEnabled() {
    const float turn = direction == TweenRotationDirection::Clockwise ? -360.0f : 360.0f;
    // The floor of 0.01 keeps a zero or negative Speed from giving a turn of no length. Linear
    // easing with incremental loops joins the turns without a change of pace.
    Tweens::SpinBy(GetTransform(), {0, 0, turn}, std::max(Speed, 0.01f))
        .SetEase(Ease::Linear)
        .SetLoops(Forever, LoopKind::Incremental)
        .InRealTime();
}

void TweenScale::Describe(TypeBuilder<TweenScale>& type) {
    type.Field("Speed", &TweenScale::Speed).Field("ScaleFactor", &TweenScale::ScaleFactor);
    type.Field("Easing", &TweenScale::Easing);
    type.Method("Scale", &TweenScale::Scale).Method("ScaleBack", &TweenScale::ScaleBack);
}

void TweenScale::Scale() {
    // Stops the tween before, so that a shrink and a growth never drive the scale together. The
    // target is absolute, so repeated presses do not shrink the object further.
    StopTween(running);
    Tween& shrink = Tweens::Scale(GetTransform(), Vec3(ScaleFactor), Speed);
    if (!Easing.keys.empty())
        shrink.SetEase(Easing);
    running = shrink;
}

void TweenScale::ScaleBack() {
    StopTween(running);
    // Ends at a scale of 1 whatever the scale was before, so this suits objects that normally
    // stand at 1.
    Tween& grow = Tweens::Scale(GetTransform(), Vec3(1), Speed);
    if (!Easing.keys.empty())
        grow.SetEase(Easing);
    running = grow;
}

}
