/*
 * Eases the local rotation of the button's target to the angles for its state; the pointer
 * handlers, SetDown and SetUp all end in TweenTo.
 */
#include "flow/buttons/RotationTween.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Taldorin::UI {

void RotationTween::Describe(TypeBuilder<RotationTween>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("normalRotation", &RotationTween::normalRotation);
    type.Field("highlightedRotation", &RotationTween::highlightedRotation);
    type.Field("pressedRotation", &RotationTween::pressedRotation);
    type.Field("disabledRotation", &RotationTween::disabledRotation);
    type.Field("SelectedRotation", &RotationTween::SelectedRotation);
    type.Field("fadeDuration", &RotationTween::fadeDuration);
    type.Field("easetype", &RotationTween::easetype);
    type.Method("SetDown", &RotationTween::SetDown);
    type.Method("SetUp", &RotationTween::SetUp);
}

// Without a target nothing turns. The tween runs on real time, so it also plays while the game
// clock stands still.
void RotationTween::TweenTo(Vec3 euler) {
    if (Target)
        Tweens::Rotate(*Target, euler, fadeDuration, Space::Local).SetEase(easetype).InRealTime();
}

void RotationTween::OnInteractable(bool value) {
    TweenTo(value ? GetNormalRotation() : disabledRotation);
}

// The pointer handlers test neither condition, but a change of selection turns the target only
// with a graphic set and the button interactable.
void RotationTween::OnSelected() {
    if (Graphic && ButtonInteractable())
        SetUp();
}

}
