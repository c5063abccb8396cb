/*
 * Holds what wheel sectors have in common: their names, their label and the effect of a win.
 * OnWake records the overlay's lit colour and hides it, PlayWinningEffect fades it in, scales the
 * winning item to EndScale and plays the sound, and ResetEffect fades and scales back. The tweens
 * run in real time and are kept in overlayTween and scaleTween so that a reset can stop them.
 */
#include "meta/rewards/wheel/WheelItemBase.h"

#include "core/audio/AudioManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"

using namespace engine;

namespace Taldorin::SpinTheWheel {

namespace {

constexpr float ResetSeconds = 1;

}

void WheelItemBase::Describe(TypeBuilder<WheelItemBase>& type) {
    type.Field("singleItemName", &WheelItemBase::singleItemName);
    type.Field("multipleItemNames", &WheelItemBase::multipleItemNames);
    type.Field("LocalisedID", &WheelItemBase::LocalisedID);
    type.Field("itemNameText", &WheelItemBase::itemNameText);
    type.Field("ChancesOfWinning", &WheelItemBase::ChancesOfWinning);
    type.Field("Overlay", &WheelItemBase::Overlay);
    type.Field("OverlayDuration", &WheelItemBase::OverlayDuration);
    type.Field("OverlayEase", &WheelItemBase::OverlayEase);
    type.Field("WinningItem", &WheelItemBase::WinningItem);
    type.Field("StartScale", &WheelItemBase::StartScale);
    type.Field("EndScale", &WheelItemBase::EndScale);
    type.Field("ScaleDuration", &WheelItemBase::ScaleDuration);
    type.Field("WinningSound", &WheelItemBase::WinningSound);
    type.Method("OnLanguageChanged", &WheelItemBase::OnLanguageChanged);
}

void WheelItemBase::OnWake() {
    // The colour set in the scene is kept as the lit state; the hidden state differs only in
    // alpha, so a fade does not shift the hue.
    if (Overlay) {
        on = Overlay->GetColor();
        off = on;
        off.a = 0;
        Overlay->SetColor(off);
        initialised = true;
    }
    if (WinningItem)
        WinningItem->SetLocalScale(Vec3(StartScale));
    // Calls the virtual ItemName, so a derived class must have its names ready before it calls
    // this OnWake.
    OnLanguageChanged();
}

std::string WheelItemBase::BaseName() const {
    return LocalisedID.empty() ? singleItemName : Translate(LocalisedID);
}

std::string WheelItemBase::PopupMessage() const {
    return BaseName();
}

std::string WheelItemBase::ItemName() const {
    if (LocalisedID.empty())
        LogInfo("Return localised text");
    else
        LogInfo("LocalisedID is: {}", LocalisedID);
    return BaseName();
}

void WheelItemBase::OnLanguageChanged() {
    if (itemNameText)
        itemNameText->SetText(ItemName());
}

void WheelItemBase::PlayWinningEffect() {
    if (Overlay) {
        // The tween holds its own reference and tests it at each step, since the image may be gone
        // before the fade ends.
        const Ref<Image> overlay = Overlay;
        overlayTween = &Tweens::Between<Color>(
                            *this, [overlay] { return overlay ? overlay->GetColor() : Color(); },
                            [overlay](Color c) {
                                if (overlay)
                                    overlay->SetColor(c);
                            },
                            on, OverlayDuration)
                            .SetEase(OverlayEase)
                            .InRealTime();
    }
    if (WinningItem)
        scaleTween = &Tweens::Scale(*WinningItem, Vec3(EndScale), ScaleDuration).SetEase(Ease::OutBounce).InRealTime();
    if (WinningSound)
        Audio::AudioManager::Instance().PlayOneShot(WinningSound, 1, SoundType::UI, 1);
}

void WheelItemBase::ResetEffect() {
    // Stopped first, so that a win effect still under way does not fight the reset over the same
    // colour and scale.
    if (overlayTween)
        overlayTween->Stop();
    if (scaleTween)
        scaleTween->Stop();
    // Until OnWake has recorded the overlay's colours there is no hidden colour to fade to.
    if (!initialised)
        return;
    const Ref<Image> overlay = Overlay;
    // Starts from the current colour: an overlay caught at alpha 0.4 fades from there to 0 without
    // a jump.
    overlayTween = &Tweens::Between<Color>(
                        *this, [overlay] { return overlay ? overlay->GetColor() : Color(); },
                        [overlay](Color c) {
                            if (overlay)
                                overlay->SetColor(c);
                        },
                        off, ResetSeconds)
                        .InRealTime();
    if (WinningItem)
        scaleTween = &Tweens::Scale(*WinningItem, Vec3(StartScale), ResetSeconds).InRealTime();
}

}
