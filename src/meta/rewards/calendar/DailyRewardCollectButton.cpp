/*
 * Draws one calendar card and passes its taps on to the window. The card decides nothing about
 * rewards: its owner pushes a state in through Setstate and receives taps through OnClick.
 * Setstate ignores a state that is already shown, so currentState has to match what is on screen.
 * A tap plays its effects but leaves the state alone; the owner moves the card to Collected once
 * the claim has finished.
 */
#include "meta/rewards/calendar/DailyRewardCollectButton.h"

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/buttons/UIButton.h"
#include "meta/rewards/CardGlow.h"

using namespace engine;

namespace Taldorin::DailyReward {

namespace {

constexpr const char* DayTerm = "Daily Rewards/Day Button";

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}

// ButtonIndex, UnlockDelay and OnClick are not registered here; DailyRewardsUI sets them from
// code.
void DailyRewardCollectButton::Describe(TypeBuilder<DailyRewardCollectButton>& type) {
    type.Field("close", &DailyRewardCollectButton::close);
    type.Field("open", &DailyRewardCollectButton::open);
    type.Field("done", &DailyRewardCollectButton::done);
    type.Field("CollectedText", &DailyRewardCollectButton::CollectedText);
    type.Field("ItemNameText", &DailyRewardCollectButton::ItemNameText);
    type.Field("ItemAmountText", &DailyRewardCollectButton::ItemAmountText);
    type.Field("DayText", &DailyRewardCollectButton::DayText);
    type.Field("BlackAndWhiteOverlay", &DailyRewardCollectButton::BlackAndWhiteOverlay);
    type.Field("LockImage", &DailyRewardCollectButton::LockImage);
    type.Field("Glow", &DailyRewardCollectButton::Glow);
    type.Field("Icons", &DailyRewardCollectButton::Icons);
    type.Field("Cross", &DailyRewardCollectButton::Cross);
    type.Field("Buttons", &DailyRewardCollectButton::Buttons);
    type.Field("ClaimButton", &DailyRewardCollectButton::ClaimButton);
    type.Field("Animator", &DailyRewardCollectButton::Animator);
    type.Method("OnButtonClick", &DailyRewardCollectButton::OnButtonClick);
}

void DailyRewardCollectButton::OnEnabled() {
    for (const Ref<UI::UIButton>& button : Buttons)
        if (button)
            button->onClick.Add(this, &DailyRewardCollectButton::OnButtonClick);
}

// Mirrors OnEnabled, so that a card enabled again does not hold the same handler twice.
void DailyRewardCollectButton::OnDisabled() {
    for (const Ref<UI::UIButton>& button : Buttons)
        if (button)
            button->onClick.Remove(this, &DailyRewardCollectButton::OnButtonClick);
    // Forgetting the state makes the next Setstate run in full when the card is shown again;
    // otherwise the same state would return early and play no animation.
    currentState = RewardState::None;
}

void DailyRewardCollectButton::Setstate(RewardState state) {
    if (state == currentState)
        return;
    Change(state);
    // An unlock still waiting for its delay would otherwise play over the new state, for example
    // on a card that has just been collected.
    if (pendingAnimation)
        pendingAnimation->Stop();
    switch (state) {
    case RewardState::Locked: Play("LockedButtonAnim"); break;
    // An open card first looks locked and plays its unlock after UnlockDelay, so the owner must
    // set that delay before calling Setstate.
    case RewardState::UnLocked:
        Play("LockedButtonAnim");
        pendingAnimation = &Tweens::CallAfter(*this, UnlockDelay, [this] { Play("Unlock"); }).InRealTime();
        break;
    case RewardState::Collected: Play("CollectedButtonAnim"); break;
    case RewardState::None: break;
    }
    // Shifts each card's animation by its place: index 3 gives about 0.6.
    if (Animator)
        Animator->SetFloat("AnimOffset", static_cast<float>(ButtonIndex) * AnimationOffsetPerCard);
    Show(ClaimButton, state == RewardState::UnLocked);
    Show(Cross, state == RewardState::Collected);
    currentState = state;
}

// Takes all three looks or none: if one is missing, nothing is switched. The state None hides all
// three.
void DailyRewardCollectButton::Change(RewardState state) {
    if (!close || !open || !done)
        return;
    close->SetActive(state == RewardState::Locked);
    open->SetActive(state == RewardState::UnLocked);
    done->SetActive(state == RewardState::Collected);
}

void DailyRewardCollectButton::Play(const std::string& state) {
    if (Animator && Animator->IsRunning())
        Animator->Play(state);
}

void DailyRewardCollectButton::OnButtonClick() {
    // The state stays UnLocked after a tap, so a second tap can reach OnClick again; the window
    // refuses it by checking its own record.
    if (currentState != RewardState::UnLocked || !OnClick)
        return;
    PlayGlowEffect();
    if (Animator && Animator->IsRunning())
        Animator->SetTrigger("Claim");
    // Comes last because the handler may finish the claim at once and change the card's state.
    OnClick();
}

void DailyRewardCollectButton::PlayGlowEffect() {
    CardGlow::Play(*this, Glow, glow);
}

void DailyRewardCollectButton::SetItemAmountText(const std::string& text) {
    if (ItemAmountText)
        ItemAmountText->SetText(text);
}

void DailyRewardCollectButton::SetName(const std::string& text) {
    if (ItemNameText)
        ItemNameText->SetText(text);
}

// The scale is ignored, and an empty icon leaves the present picture in place.
void DailyRewardCollectButton::SetIcon(const Ref<Sprite>& icon, float /*scale*/) {
    for (const Ref<Image>& image : Icons)
        if (image && icon) {
            image->SetSprite(icon);
            LogInfo("logo name: {}", icon->Name());
        }
}

void DailyRewardCollectButton::SetDay(int day) {
    if (DayText)
        DayText->SetText(Translate(DayTerm) + " " + std::to_string(day));
}

}
