/*
 * Swings the target's scale about its resting size each frame, following a cosine of unscaled
 * time.
 */
#include "flow/buttons/YoyoScale.h"

#include "engine/scene/Transform.h"

using namespace engine;

namespace Taldorin::UI {

void YoyoScale::Describe(TypeBuilder<YoyoScale>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("NormalScale", &YoyoScale::NormalScale);
    type.Field("SelectedScale", &YoyoScale::SelectedScale);
    type.Field("speed", &YoyoScale::speed);
    type.Field("fadeInSpeed", &YoyoScale::fadeInSpeed);
    type.Field("disableScale", &YoyoScale::disableScale);
}

// The scale at this moment becomes the centre of the swing.
void YoyoScale::Ini() {
    if (Target)
        defaultScale = Target->LocalScale();
}

void YoyoScale::Stop() {
    disableScale = true;
    fadeTime = 0;
}

void YoyoScale::OnFrame() {
    if (!Target || disableScale || !ButtonInteractable())
        return;
    // After a stop this climbs from 0 to 1; at a fadeInSpeed of 0.1 that takes ten seconds.
    fadeTime = Clamp01(fadeTime + FrameSeconds * fadeInSpeed);
    const float swing = std::cos(static_cast<float>(GetClock().UnscaledTime()) * speed);
    // With a resting size of 1 and a NormalScale of 0.3, the goal runs between 0.7 and 1.3.
    scale = defaultScale + swing * (ButtonSelected() ? SelectedScale : NormalScale);
    Target->SetLocalScale(Lerp(Target->LocalScale(), scale, fadeTime));
}

}
