/*
 * Drives a treasure's button: SetActive picks one of two looks and decides whether a tap counts,
 * SetTime fills the timer image, and DoPulse plays one growing, fading ring with a sound. The
 * click handler is attached in OnEnabled and detached in OnDisabled, and it passes a tap on to
 * OnClick only while isActive is true. Image and button references are tested before use, so a
 * layout may leave them out.
 */
#include "meta/gem_mine/GemMineTreasureButton.h"

#include "core/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

namespace Taldorin::Hub {

void TreasureInfo::Describe(TypeBuilder<TreasureInfo>& type) {
    type.Field("BackGroundSprite", &TreasureInfo::BackGroundSprite);
    type.Field("TreasureSprite", &TreasureInfo::TreasureSprite);
}

void GemMineTreasureButton::Describe(TypeBuilder<GemMineTreasureButton>& type) {
    type.Field("UIButton", &GemMineTreasureButton::UIButton);
    type.Field("BackGroundImage", &GemMineTreasureButton::BackGroundImage);
    type.Field("TreasureImage", &GemMineTreasureButton::TreasureImage);
    type.Field("TimeImage", &GemMineTreasureButton::TimeImage);
    type.Field("PulseImage", &GemMineTreasureButton::PulseImage);
    type.Field("Active", &GemMineTreasureButton::Active);
    type.Field("InActive", &GemMineTreasureButton::InActive);
    type.Field("PulseSound", &GemMineTreasureButton::PulseSound);
    type.Method("SetActive", &GemMineTreasureButton::SetActive);
    type.Method("OnButtonClick", &GemMineTreasureButton::OnButtonClick);
}

void GemMineTreasureButton::OnEnabled() {
    if (UIButton)
        UIButton->onClick.Add(this, &GemMineTreasureButton::OnButtonClick);
    if (PulseImage)
        PulseImage->GetOwner().SetActive(false);
}

void GemMineTreasureButton::OnDisabled() {
    if (UIButton)
        UIButton->onClick.Remove(this, &GemMineTreasureButton::OnButtonClick);
}

void GemMineTreasureButton::SetActive(bool value) {
    SetTreasureInfo(value ? Active : InActive);
    // Going inactive empties the timer fill; going active leaves the fill as it was.
    if (!value)
        SetTime(0);
    isActive = value;
}

void GemMineTreasureButton::SetTime(float value) {
    if (TimeImage)
        TimeImage->SetFillAmount(value);
}

void GemMineTreasureButton::DoPulse(float delay) {
    if (pulsed)
        return;
    if (PulseImage) {
        Image& ring = *PulseImage;
        ring.GetOwner().SetActive(true);
        // The callbacks run later, so they capture the image and the clip themselves and test the
        // image again before touching it.
        const Ref<Image> target = &ring;
        const Ref<AudioClip> sound = PulseSound;
        const Action begin(this, std::function<void()>([target, sound] {
                               Audio::AudioManager::Instance().PlayOneShot(sound, 1, SoundType::UI, 1);
                               if (!target)
                                   return;
                               // The colour is read when the delay is over, not when DoPulse is
                               // called. The tween's factor scales its alpha, so a ring of alpha
                               // 0.8 stands at 0.4 when the factor is 0.5.
                               const Color from = target->GetColor();
                               Tweens::Value(*target, 1.f, 0.f, PulseSeconds, [target, from](float alpha) {
                                   if (target)
                                       target->SetColor(Color{from.r, from.g, from.b, from.a * alpha});
                               }).InRealTime();
                           }));
        Tweens::Scale(ring.GetTransform(), Vec3(PulseScale), PulseSeconds).SetDelay(delay).InRealTime().OnStart(begin);
    }
    // Set even without a PulseImage, so a later call does nothing either.
    pulsed = true;
}

void GemMineTreasureButton::SetTreasureInfo(const TreasureInfo& info) {
    if (BackGroundImage)
        BackGroundImage->SetSprite(info.BackGroundSprite);
    if (TreasureImage)
        TreasureImage->SetSprite(info.TreasureSprite);
}

void GemMineTreasureButton::OnButtonClick() {
    // Calling an empty std::function throws, so OnClick is tested as well.
    if (isActive && OnClick)
        OnClick();
}

}
