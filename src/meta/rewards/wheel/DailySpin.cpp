/*
 * Runs one spin of a prize wheel, from the button to the saved result. The prize is settled before
 * the wheel moves: StartSpin picks it, stores it in CurrentItem and works out an angle that lands
 * in its sector. The end of the spin tween then calls OnSpinWheelComplete, which gives the reward
 * and lets FinishSpin claim, save and announce it. The spinning flag bars a second spin meanwhile,
 * and disabling the component stops the tweens and resets the visuals.
 */
#include "meta/rewards/wheel/DailySpin.h"

#include "combat/effects/TextShakeEffect.h"
#include "combat/effects/WaveFx.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"
#include "meta/rewards/wheel/WheelItemBase.h"

using namespace engine;

namespace Taldorin::SpinTheWheel {

namespace {

constexpr float WaveFadeSeconds = 100;
constexpr float WaveAlphaDelay = 2;
constexpr float WaveAlphaSeconds = 5;

}

void DailySpin::Describe(TypeBuilder<DailySpin>& type) {
    type.Base<SpinTheWheelBase>();
    type.Field("DebugWheel", &DailySpin::DebugWheel);
    type.Field("CurrentItem", &DailySpin::CurrentItem);
    type.Field("EaseType", &DailySpin::EaseType);
    type.Field("UseAnimationCurve", &DailySpin::UseAnimationCurve);
    type.Field("SpinCurve", &DailySpin::SpinCurve);
    type.Field("totalSpins", &DailySpin::totalSpins);
    type.Field("duration", &DailySpin::duration);
    type.Field("StartScale", &DailySpin::StartScale);
    type.Field("Wheel", &DailySpin::Wheel);
    type.Field("WheelImage", &DailySpin::WheelImage);
    type.Field("SpinButton", &DailySpin::SpinButton);
    type.Field("SpinEffect", &DailySpin::SpinEffect);
    type.Field("WaveFx", &DailySpin::WaveFx);
    type.Field("TextShakeEffect", &DailySpin::TextShakeEffect);
    type.Field("SpinCounterText", &DailySpin::SpinCounterText);
    type.Field("StartWheelSound", &DailySpin::StartWheelSound);
    type.Field("SpinWheelStarted", &DailySpin::SpinWheelStarted);
    type.Field("SpinWheelComplete", &DailySpin::SpinWheelComplete);
    type.Method("SpinWheel", &DailySpin::SpinWheel);
    type.Method("OnSpinOverDriveEffect", &DailySpin::OnSpinOverDriveEffect);
}

void DailySpin::OnWake() {
    SpinTheWheelBase::OnWake();
    spinsMade = 0;
    if (SpinButton)
        SpinButton->onClick.Add(this, &DailySpin::SpinWheel);
    if (const Ref<AudioSource> source = GetOwner().Find<AudioSource>())
        source->Clip = StartWheelSound;
    if (Wheel) {
        Wheel->SetLocalScale(Vec3(StartScale));
        Wheel->SetLocalEuler(Vec3(0, 0, static_cast<float>(GetRandom().Range(2, 358))));
    } else
        LogError("{} has no wheel object", LogName());
    if (SpinEffect)
        SpinEffect->SetActive(false);
    if (TextShakeEffect)
        TextShakeEffect->GetOwner().SetActive(false);
}

// Brings the counter and button up to date with the spin count whenever the wheel is enabled.
void DailySpin::OnEnabled() {
    SpinChanged();
}

void DailySpin::OnDisabled() {
    if (SpinEffect)
        SpinEffect->SetActive(false);
    if (TextShakeEffect)
        TextShakeEffect->GetOwner().SetActive(false);
    if (const Ref<AudioSource> source = GetOwner().Find<AudioSource>())
        source->Stop();
    ResetAllItemEffects();
    // The tweens stop before scale, colour and wave are reset, as a running one would write over
    // those values.
    StopTweens();
    if (Wheel)
        Wheel->SetLocalScale(Vec3(StartScale));
    if (WheelImage)
        WheelImage->SetColor(Color{});
    if (WaveFx)
        WaveFx->Reset();
    // A spin cut short keeps its drawn prize for the next one.
    spinning = false;
    if (SpinButton)
        SpinButton->SetInteractable(spinCount > 0);
    // Raised on each disabling, even when no spin was under way, so listeners cannot take it as
    // proof of a prize.
    SpinWheelComplete.Raise();
    SaveSpin();
}

// Slot 0 holds the spin, 1 the settling on the sector's middle, 2 and 3 the wave's fades, and 4
// its scale. Slots not used yet are empty.
void DailySpin::StopTweens() {
    for (Ref<Tween>& tween : tweens)
        if (tween)
            tween->Stop();
}

void DailySpin::SpinChanged() {
    SpinTheWheelBase::SpinChanged();
    if (SpinCounterText)
        SpinCounterText->SetText(std::to_string(spinCount));
    // A spin under way keeps the button off even if the count changes.
    if (SpinButton)
        SpinButton->SetInteractable(spinCount > 0 && !spinning);
}

void DailySpin::Save(bool doSaveSpin) {
    // The base gets false whatever was asked, and the flag is acted on here instead.
    SpinTheWheelBase::Save(false);
    if (doSaveSpin)
        SaveSpin();
}

void DailySpin::Load(bool doLoadSpin) {
    SpinTheWheelBase::Load(false);
    if (doLoadSpin)
        LoadSpin();
}

void DailySpin::ItemClaimed(int prize) {
    SpinTheWheelBase::ItemClaimed(prize);
}

void DailySpin::SpinWheel() {
    StartSpin();
}

// Returns true once a spin is under way. It is refused while the component is not running, another
// spin is going, no spins are left or the wheel has no items.
bool DailySpin::StartSpin() {
    if (!IsRunning() || spinning || spinCount <= 0 || WheelItems.empty())
        return false;
    if (!Wheel) {
        LogWarning("{} cannot spin: it has no wheel object", LogName());
        return false;
    }
    ResetAllItemEffects();
    // With DebugWheel the spin lands on CurrentItem as it stands, without a draw.
    const int prize = DebugWheel ? CurrentItem : GetGenerateItem();
    // Checked before any spin state changes, because the prize indexes WheelItems when the wheel
    // stops.
    if (prize < 0 || prize >= static_cast<int>(WheelItems.size()))
        return false;
    spinning = true;
    if (SpinButton)
        SpinButton->SetInteractable(false);
    CurrentItem = prize;
    const float sector = ItemAngle();
    // A random point inside the prize's sector, less the full turns. With sectors of 45 degrees,
    // prize 3, a random 20 and 5 turns this is 135 + 20 - 1800 = -1645, which is the same position
    // as 155, within 135 to 180.
    PlaySpinEffect(static_cast<float>(prize) * sector + GetRandom().Range(0.f, sector) -
                   static_cast<float>(totalSpins) * 360);
    if (WaveFx) {
        tweens[2] = &WaveFx->Fade(1, WaveFadeSeconds).InRealTime();
        tweens[3] = &WaveFx->FadeAlpha(1, WaveAlphaSeconds).SetDelay(WaveAlphaDelay).InRealTime();
    }
    if (const Ref<AudioSource> source = GetOwner().Find<AudioSource>(); source && source->Clip)
        source->Play();
    SpinWheelStarted.Raise();
    ++spinsMade;
    return true;
}

// The tween's completion is what leads to the reward, so a spin whose tween is stopped early must
// be cleaned up by OnDisabled.
void DailySpin::PlaySpinEffect(float angle) {
    Tween& spin = Tweens::Spin(*Wheel, Vec3(0, 0, angle), duration).InRealTime();
    if (UseAnimationCurve)
        spin.SetEase(SpinCurve);
    else
        spin.SetEase(EaseType);
    spin.OnComplete(Action(this, &DailySpin::OnSpinWheelComplete));
    tweens[0] = &spin;
}

// Switches the glow object and, if there is a wave, scales it up; switching off shrinks it and
// fades it back out.
void DailySpin::OnSpinOverDriveEffect(bool on) {
    if (SpinEffect)
        SpinEffect->SetActive(on);
    if (!WaveFx)
        return;
    if (on) {
        tweens[4] = &WaveFx->TweenScale(0.2f, 1).InRealTime();
        return;
    }
    tweens[4] = &WaveFx->TweenScale(0, 2).InRealTime();
    tweens[2] = &WaveFx->Fade(WaveFx->DefaultAlpha, 500).InRealTime();
    tweens[3] = &WaveFx->FadeAlpha(0, 2).SetDelay(1).InRealTime();
}

void DailySpin::ShowPrize() {
    WheelItemBase& prize = *WheelItems.at(static_cast<size_t>(CurrentItem));
    prize.PlayWinningEffect();
}

// Shows the win and gives the reward before FinishSpin saves. CurrentItem must still be the index
// that StartSpin checked, as at() throws for one outside the list.
void DailySpin::OnSpinWheelComplete() {
    ShowPrize();
    WheelItems.at(static_cast<size_t>(CurrentItem))->GetReward();
    FinishSpin();
}

void DailySpin::FinishSpin() {
    WheelItemBase& prize = *WheelItems.at(static_cast<size_t>(CurrentItem));
    if (TextShakeEffect) {
        TextShakeEffect->GetOwner().SetActive(true);
        TextShakeEffect->SetTextValue(prize.PopupMessage());
    }
    TweenWheelToMidPoint();
    // Cleared before SpinChanged below, which would otherwise leave the button off.
    spinning = false;
    ItemClaimed(CurrentItem);
    SpinWheelComplete.Raise();
    // Saved after the claim, so that the claim is part of what is stored, and before
    // OnSpinComplete tells its listeners.
    Save(true);
    SpinChanged();
    OnSpinComplete.Raise(*this);
}

// The spin may stop anywhere in the sector, so the wheel then turns to its middle: prize 3 with
// sectors of 45 degrees settles at 135 + 22.5 = 157.5.
void DailySpin::TweenWheelToMidPoint() {
    if (!Wheel)
        return;
    const float sector = ItemAngle();
    tweens[1] = &Tweens::Rotate(*Wheel, Vec3(0, 0, static_cast<float>(CurrentItem) * sector + sector / 2),
                                SettleSeconds, Space::Local)
                     .SetDelay(SettleDelay)
                     .InRealTime();
}

}
