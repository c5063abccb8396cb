/*
 * Animates one gem picture: a pop that scales it up, and a jump that carries it to a target and
 * then hides it. Each kind of animation has its own tween reference, so a new one can stop its
 * predecessor. ResetGem returns the picture to the scale and position captured when the component
 * woke.
 */
#include "meta/gem_mine/GemItemUI.h"

#include "core/audio/AudioManager.h"
#include "core/utility/Math3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Scalar.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Taldorin::Hub {

void GemItemUI::Describe(TypeBuilder<GemItemUI>& type) {
    type.Field("GemImage", &GemItemUI::GemImage);
    type.Field("Value", &GemItemUI::Value);
    type.Field("BlinkSound", &GemItemUI::BlinkSound);
}

void GemItemUI::OnWake() {
    // Pops and resets go back to these values, so they must be captured before an animation
    // changes them.
    defaultScale = GetTransform().LocalScale();
    defaultPosition = GetTransform().Position();
}

void GemItemUI::SetActive(bool value, float delay) {
    if (!GemImage)
        return;
    if (scaleTween)
        scaleTween->Stop();
    GemImage->SetEnabled(value);
    if (!value)
        return;
    Transform& picture = GemImage->GetTransform();
    // The image is enabled at once, and zero scale keeps it unseen until the delay is over.
    picture.SetLocalScale(Vec3(0));
    scaleTween =
        &Tweens::Scale(picture, defaultScale, PopSeconds).SetEase(Ease::OutBounce).SetDelay(delay).InRealTime();
}

// Returns an empty reference when there is no image. The flight starts from wherever the picture
// is now.
Ref<Tween> GemItemUI::DoJumpFx(Ref<Transform> endPos, float duration) {
    if (!GemImage)
        return {};
    Transform& picture = GemImage->GetTransform();
    const Vec3 start = picture.Position();
    if (jumpTween)
        jumpTween->Stop();
    Audio::AudioManager::Instance().PlayOneShot(BlinkSound, 1, SoundType::UI, 1);
    const Ref<Transform> moved = &picture;
    jumpTween = &Tweens::Value(*this, 0.f, 1.f, duration,
                               [moved, endPos, start](float t) {
                                   if (!moved)
                                       return;
                                   // The target is read again at every step, so a moving one is
                                   // followed. If it is missing, the picture heads for its start.
                                   const Vec3 target = endPos ? endPos->Position() : start;
                                   const Vec3 arc = Math3D::CubicInterpolate(start, start, target, target, t);
                                   // Only the height comes from the curve, while x and z move
                                   // evenly.
                                   moved->SetPosition({Lerp(start.x, target.x, t), arc.y, Lerp(start.z, target.z, t)});
                               })
                     .SetEase(Ease::Linear)
                     .InRealTime()
                     .OnComplete(Action(this, std::function<void()>([this] { SetActive(false, 0); })));
    return jumpTween;
}

void GemItemUI::ResetGem() {
    // Stopped first, since a running tween would overwrite the scale and position restored below.
    for (const Ref<Tween>& running : {scaleTween, jumpTween})
        if (running)
            running->Stop();
    if (!GemImage)
        return;
    GemImage->SetEnabled(true);
    GemImage->GetTransform().SetLocalScale(defaultScale);
    GemImage->GetTransform().SetPosition(defaultPosition);
}

// Tells of the jump only; a running pop does not count.
bool GemItemUI::IsPlaying() const {
    return jumpTween && !jumpTween->IsDone();
}

}
