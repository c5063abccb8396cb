/*
 * Switches the spin screen between its two wheels and animates the change. OnChangeSpinType is the
 * entry: it starts the turn if asked, flips CurrentMode and then sets scripts, sign, titles and
 * buttons to match the new mode. The turn runs across frames: RotateWheel arms the flags, OnFrame
 * starts the first half, FrontTurned swaps the wheels and BackTurned ends it. While FlipWheel is
 * set further switches are ignored. The spin button comes back separately, through a check that
 * OnFrame repeats.
 */
#include "meta/rewards/wheel/ChangeSpinType.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/buttons/UIButton.h"
#include "meta/rewards/wheel/PaidSpin.h"

using namespace engine;
using Taldorin::SpinTheWheel::DailySpin;

namespace {

// The angle about y at which a flat wheel is seen from its edge, so one can be swapped for the
// other unnoticed. Both halves use it: the front wheel goes from 0 to -90, the back one from -90
// to 0.
constexpr float EdgeOn = -90;

// An empty result, or one equal to the term itself, counts as having no translation, so the player
// does not see a raw key.
std::string TermOr(std::string_view term, const std::string& fallback) {
    const std::string& text = Translate(term);
    return text.empty() || text == term ? fallback : text;
}

}

void ChangeSpinType::Describe(TypeBuilder<ChangeSpinType>& type) {
    type.Field("FreeWheelScript", &ChangeSpinType::FreeWheelScript);
    type.Field("FreeWheel", &ChangeSpinType::FreeWheel);
    type.Field("IAPWheelScript", &ChangeSpinType::IAPWheelScript);
    type.Field("IAPWheel", &ChangeSpinType::IAPWheel);
    type.Field("BackBtn", &ChangeSpinType::BackBtn);
    type.Field("ChangeWheelBtn", &ChangeSpinType::ChangeWheelBtn);
    type.Field("SpinBtn", &ChangeSpinType::SpinBtn);
    type.Field("IAPBtnGlow", &ChangeSpinType::IAPBtnGlow);
    type.Field("FreeSpinBtn", &ChangeSpinType::FreeSpinBtn);
    type.Field("BuyIAPSpins", &ChangeSpinType::BuyIAPSpins);
    type.Field("Sign", &ChangeSpinType::Sign);
    type.Field("DailySpinSign", &ChangeSpinType::DailySpinSign);
    type.Field("IAPSpinSign", &ChangeSpinType::IAPSpinSign);
    type.Field("IAPSpinBtnText", &ChangeSpinType::IAPSpinBtnText);
    type.Field("ChangeWheelText", &ChangeSpinType::ChangeWheelText);
    type.Field("IAPBuyButtons", &ChangeSpinType::IAPBuyButtons);
    type.Field("TweenStartPos", &ChangeSpinType::TweenStartPos);
    type.Field("TweenEndPos", &ChangeSpinType::TweenEndPos);
    type.Method("OnChangeSpinType", &ChangeSpinType::OnChangeSpinType);
    type.Method("OnChangeWheelButtonClicked", &ChangeSpinType::OnChangeWheelButtonClicked);
    type.Method("ResetWheelOnExit", &ChangeSpinType::ResetWheelOnExit);
}

void ChangeSpinType::OnWake() {
    premiumSpins = TermOr("Daily Spins/Premium Spins", "PREMIUM SPINS");
    dailySpins = TermOr("Daily Spins/Daily Spins", "DAILY SPINS");
    if (IAPSpinBtnText)
        IAPSpinBtnText->SetText(dailySpins);
    // The switch names the other wheel, so it opens naming the premium one.
    if (ChangeWheelText)
        ChangeWheelText->SetText(premiumSpins);
    // The premium wheel takes its curve settings from the free one, so both spin alike whatever
    // was set on it in the scene.
    if (IAPWheelScript && FreeWheelScript) {
        IAPWheelScript->SpinCurve = FreeWheelScript->SpinCurve;
        IAPWheelScript->UseAnimationCurve = FreeWheelScript->UseAnimationCurve;
    }
    if (BackBtn)
        BackBtn->onClick.Add(this, &ChangeSpinType::ResetWheelOnExit);
    if (Sign && DailySpinSign)
        Sign->SetSprite(DailySpinSign);
}

// Follows CurrentMode, so during a turn it already gives the wheel that is coming. Null when that
// script is not assigned, which callers check.
DailySpin* ChangeSpinType::ShownWheel() const {
    if (CurrentMode == WheelMode::IAP)
        return IAPWheelScript ? static_cast<DailySpin*>(IAPWheelScript.Get()) : nullptr;
    return FreeWheelScript ? FreeWheelScript.Get() : nullptr;
}

void ChangeSpinType::OnChangeSpinType(bool rotatewheel) {
    if (FlipWheel)
        return;
    // Must come before CurrentMode flips, because RotateWheel takes the wheel of the current mode
    // as the front one.
    if (rotatewheel)
        RotateWheel();
    const bool toPremium = CurrentMode == WheelMode::Free;
    CurrentMode = toPremium ? WheelMode::IAP : WheelMode::Free;
    if (FreeWheelScript)
        FreeWheelScript->SetEnabled(!toPremium);
    if (IAPWheelScript)
        IAPWheelScript->SetEnabled(toPremium);
    // Without a sprite for the new mode the sign keeps the one it has.
    if (Sign && (toPremium ? IAPSpinSign : DailySpinSign))
        Sign->SetSprite(toPremium ? IAPSpinSign : DailySpinSign);
    if (IAPSpinBtnText)
        IAPSpinBtnText->SetText(toPremium ? premiumSpins : dailySpins);
    if (ChangeWheelText)
        ChangeWheelText->SetText(toPremium ? dailySpins : premiumSpins);
    if (IAPBtnGlow)
        IAPBtnGlow->SetActive(!toPremium);
    ShowExtraButtons(toPremium);
    if (DailySpin* shown = ShownWheel())
        shown->ResetAllItemEffects();
    // Without a turn nothing else hides the premium wheel, so the change is made at once. An
    // earlier turn left the free wheel at -90 degrees, where it could not be seen, hence the reset
    // to zero.
    if (!toPremium && !rotatewheel) {
        if (IAPWheel)
            IAPWheel->SetActive(false);
        if (FreeWheel) {
            FreeWheel->SetActive(true);
            FreeWheel->GetTransform().SetLocalEuler(Vec3(0));
        }
        for (const Ref<Transform>& button : IAPBuyButtons)
            if (button && TweenStartPos) {
                // Moves x alone, so that a pack keeps its own height and depth.
                Vec3 place = button->Position();
                place.x = TweenStartPos->Position().x;
                button->SetPosition(place);
            }
    }
    // During a turn this leaves the button off, and OnFrame switches it on afterwards.
    SetSpinButton(ShownWheel() && ShownWheel()->SpinCount() > 0 && !FlipWheel);
}

void ChangeSpinType::RotateWheel() {
    if (frontTween)
        frontTween->Stop();
    if (backTween)
        backTween->Stop();
    frontWheel = CurrentMode == WheelMode::Free ? FreeWheel : IAPWheel;
    backWheel = CurrentMode == WheelMode::Free ? IAPWheel : FreeWheel;
    // Set edge-on while the other wheel still faces the player, ready for its own half of the
    // turn.
    if (backWheel)
        backWheel->GetTransform().SetLocalEuler(Vec3(0, EdgeOn, 0));
    FlipWheel = frontrotation = true;
    backrotation = nextRotation = false;
    isSpinButtonInteracable = false;
    if (ChangeWheelBtn)
        ChangeWheelBtn->SetInteractable(false);
    SetSpinButton(false);
}

void ChangeSpinType::OnFrame() {
    // The front wheel starts its turn on the frame after the switch.
    if (FlipWheel && frontrotation && !nextRotation && frontWheel) {
        // The flags tested above stay set until the tween ends, so without this mark a new tween
        // would start on each frame of the 0.75 seconds.
        nextRotation = true;
        frontTween = &Tweens::Rotate(frontWheel->GetTransform(), Vec3(0, EdgeOn, 0), TurnSeconds, Space::Local)
                          .InRealTime()
                          .OnComplete(Action(this, &ChangeSpinType::FrontTurned));
        isSpinButtonInteracableUpdate = true;
    }
    // The check goes on from the start of a turn until the button has been switched back on. With
    // no spins left it keeps running, so spins gained later can still enable the button.
    if (!isSpinButtonInteracableUpdate)
        return;
    const DailySpin* shown = ShownWheel();
    if (shown && shown->SpinCount() > 0) {
        if (!FlipWheel && isSpinButtonInteracable && SpinBtn && !SpinBtn->Interactable()) {
            SetSpinButton(true);
            isSpinButtonInteracableUpdate = false;
        }
    } else
        SetSpinButton(false);
}

void ChangeSpinType::FrontTurned() {
    frontrotation = false;
    backrotation = true;
    if (frontWheel)
        frontWheel->SetActive(false);
    // With no wheel to bring in, the turn ends here, which unlocks the switch.
    if (!backWheel) {
        BackTurned();
        return;
    }
    backWheel->SetActive(true);
    backTween = &Tweens::Rotate(backWheel->GetTransform(), Vec3(0), TurnSeconds, Space::Local)
                     .InRealTime()
                     .OnComplete(Action(this, &ChangeSpinType::BackTurned));
}

// Allows the next switch, but leaves the spin button to OnFrame, which also looks at the number of
// spins.
void ChangeSpinType::BackTurned() {
    FlipWheel = backrotation = false;
    if (ChangeWheelBtn)
        ChangeWheelBtn->SetInteractable(true);
    isSpinButtonInteracable = true;
}

void ChangeSpinType::SetSpinButton(bool interactable) {
    if (SpinBtn)
        SpinBtn->SetInteractable(interactable);
}

// Slides along x to the marker and keeps y and z. Without a marker the target stays where it is.
void ChangeSpinType::SlideX(Transform& target, const Ref<Transform>& to, float seconds) {
    if (!to)
        return;
    Vec3 place = target.Position();
    place.x = to->Position().x;
    Tweens::Move(target, place, seconds).InRealTime();
}

// The free spin button and the packs move opposite ways: for the premium wheel the button goes to
// TweenStartPos while the packs go to TweenEndPos.
void ChangeSpinType::ShowExtraButtons(bool show) {
    if (FreeSpinBtn)
        SlideX(*FreeSpinBtn, show ? TweenStartPos : TweenEndPos, SlideSeconds);
    StartRoutine(MoveIAPButtons(show));
}

Routine ChangeSpinType::MoveIAPButtons(bool show) {
    // A copy, since the order is reversed for hiding and the field must keep its own. The last
    // pack to come in is then the first to leave.
    std::vector<Ref<Transform>> order = IAPBuyButtons;
    if (!show)
        std::reverse(order.begin(), order.end());
    for (const Ref<Transform>& button : order) {
        if (button)
            SlideX(*button, show ? TweenEndPos : TweenStartPos, PackSlideSeconds);
        // Staggers the packs: three of them start at about 0, 0.2 and 0.4 seconds, and the last
        // arrives at about 1.4. An empty entry still takes up its 0.2 seconds.
        co_await RealSeconds(PackStagger);
    }
}

// The switch toggles, so the mode is first forced to IAP. With no turn under way it then lands on
// Free whichever wheel was shown.
void ChangeSpinType::ResetWheelOnExit() {
    CurrentMode = WheelMode::IAP;
    OnChangeSpinType(false);
}
