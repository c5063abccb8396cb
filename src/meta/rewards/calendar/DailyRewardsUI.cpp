/*
 * Runs the calendar window: it keeps a saved record of the current set, opens cards as the
 * protected clock allows and mirrors the record onto the card buttons. CheckRewardsState opens
 * cards and brings in new sets, and UpdateUI calls it before drawing. A tap goes through the
 * card's OnClick to OnCollectButtonClick, which hands the payout to the data asset and saves; the
 * callback then ends in FinishClaim, which redraws. The buttons and the record's cards are matched
 * by index, so both lists must keep the same order.
 */
#include "meta/rewards/calendar/DailyRewardsUI.h"

#include "core/storage/EncryptedPrefs.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/menus/MenuManager.h"
#include "meta/rewards/calendar/DailyRewardCollectButton.h"
#include "meta/rewards/calendar/DailyRewardsData.h"
#include "meta/rewards/feedback/FeedBackManager.h"
#include "meta/time/ProtectedTime.h"

using namespace engine;

namespace Taldorin::DailyReward {

void DailyRewardsUI::RewardsSaveData::Describe(TypeBuilder<RewardsSaveData>& type) {
    type.Field("GenerateRewards", &RewardsSaveData::GenerateRewards);
    // The days that lie before the current set, used as the offset of the day labels.
    type.Field("Day", &RewardsSaveData::Day);
    // Holds the tick from which the next card may open, which is a day after the check that set
    // it.
    type.Field("LastUnlockTime", &RewardsSaveData::LastUnlockTime);
}

void DailyRewardsUI::Describe(TypeBuilder<DailyRewardsUI>& type) {
    type.Field("DailyRewardsData", &DailyRewardsUI::DailyRewardsData);
    type.Field("cardTemplate", &DailyRewardsUI::cardTemplate);
    type.Field("SpawnParent", &DailyRewardsUI::SpawnParent);
    type.Field("FinalCollectButton", &DailyRewardsUI::FinalCollectButton);
    type.Field("DaysCountDown", &DailyRewardsUI::DaysCountDown);
    type.Field("DaysCountDownObject", &DailyRewardsUI::DaysCountDownObject);
    type.Field("ScrollRect", &DailyRewardsUI::ScrollRect);
    type.Field("DaysToGoLocalization", &DailyRewardsUI::DaysToGoLocalization);
    type.Field("DayToGoLocalization", &DailyRewardsUI::DayToGoLocalization);
    type.Field("MaxDays", &DailyRewardsUI::MaxDays);
    type.Field("DailyRewardMenuName", &DailyRewardsUI::DailyRewardMenuName);
    type.Field("CloseWindowAfterClaim", &DailyRewardsUI::CloseWindowAfterClaim);
}

// The cards must exist before UpdateUI runs, as it draws only those in the list.
void DailyRewardsUI::OnWake() {
    CreateButtons();
}

void DailyRewardsUI::OnEnabled() {
    UpdateUI(true);
}

void DailyRewardsUI::OnDisabled() {
    if (pendingClose)
        pendingClose->Stop();
}

// Leaves a record in place on every path: text that does not read, or values that are impossible,
// give a new one with day 0 and time 0.
void DailyRewardsUI::Load() {
    const std::string saved = SecurePlayerPrefs::GetString(SaveKey, "");
    // Reading can fail by throwing or by giving no record; the catch turns the first case into the
    // second, so one check below handles both.
    try {
        record = SerializeToString::JsonDeserializeFromString<RewardsSaveData>(saved);
    } catch (const std::exception&) {
        record.reset();
    }
    if (!record) {
        if (!saved.empty())
            LogError("{}: the saved calendar does not read and starts afresh: '{}'", LogName(), saved);
        record = RewardsSaveData();
    }
    if (record->Day < 0 || !Date::FromTicks(record->LastUnlockTime)) {
        LogError("{}: the saved calendar's day {} or time {} is impossible; it starts afresh", LogName(), record->Day,
                 record->LastUnlockTime);
        record = RewardsSaveData();
    }
}

// Clearing saveNeeded spares CheckRewardsState a second write of the same state.
void DailyRewardsUI::Save() {
    if (!record)
        return;
    SecurePlayerPrefs::SetString(SaveKey, SerializeToString::JsonSerializeToString(*record));
    EncryptedPrefs::Save();
    saveNeeded = false;
}

// Needs a loaded record. The extra one is the final card: a MaxDays of 5 asks for 6 cards.
void DailyRewardsUI::Generate(int day) {
    record->GenerateRewards = DailyRewardsData
                                  ? DailyRewardsData->GenerateRewards(day, MaxDays + 1, World::Current().GetRandom())
                                  : std::vector<GeneratedRewardSaveData>();
}

// Loads the record on first use, because DailyRewardInitialize can call this on a window that is
// still inactive. It needs no card buttons.
bool DailyRewardsUI::CheckRewardsState() {
    if (!record)
        Load();
    if (record->GenerateRewards.empty())
        Generate(record->Day);
    const std::int64_t now = TimeTools::ProtectedTime::GetUTCTime().Ticks();
    // A new record has time 0, so its first card opens on the first check.
    bool mayUnlock = record->LastUnlockTime < now;
    bool allCollected = true;
    bool waiting = false;
    for (GeneratedRewardSaveData& card : record->GenerateRewards) {
        allCollected = allCollected && card.State == RewardState::Collected;
        // Clearing mayUnlock limits each check to one card: a player who stays away for three days
        // finds one new card, not three.
        if (mayUnlock && card.State == RewardState::Locked) {
            card.State = RewardState::UnLocked;
            mayUnlock = false;
        }
        waiting = waiting || card.State == RewardState::UnLocked;
    }
    if (allCollected) {
        Generate(record->Day);
        record->Day += MaxDays + 1;
        saveNeeded = true;
        newSetGlow = true;
        // A fully collected set had no locked card to use up mayUnlock, so it is still true here
        // if the time has come. Otherwise the new set starts with every card locked.
        if (mayUnlock && !record->GenerateRewards.empty()) {
            record->GenerateRewards.front().State = RewardState::UnLocked;
            waiting = true;
        }
    } else if (record->LastUnlockTime >= now) {
        // The wait is still running, so this path must return before the time is moved on; it
        // writes only if a change is unsaved.
        if (saveNeeded)
            Save();
        return waiting;
    }
    // Counts from now, not from the moment the card fell due: a card due at 09:00 but opened at
    // 18:00 puts the next one at 18:00 the following day.
    record->LastUnlockTime = (Date() + Span{now} + Span::FromDays(1)).Ticks();
    Save();
    return waiting;
}

void DailyRewardsUI::UpdateUI(bool focusScrollRect) {
    CheckRewardsState();
    const Ref<DailyRewardCollectButton> noCard;
    Ref<DailyRewardCollectButton> focus;
    int pending = 0;
    int locked = 0;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        // The card being claimed keeps its look until FinishClaim. Its record can already say
        // Collected, and drawing that now would cut its claim animation short.
        if (i == claimInProgress)
            continue;
        if (i >= static_cast<int>(record->GenerateRewards.size()))
            return;
        const GeneratedRewardSaveData& card = record->GenerateRewards[static_cast<size_t>(i)];
        DailyRewardCollectButton& button = *cards[static_cast<size_t>(i)];
        if (card.State != RewardState::Collected)
            ++pending;
        // With Day at 6, the card at index 2 shows day 9.
        button.SetDay(record->Day + i + 1);
        // Set before Setstate, which reads it. The delay grows with each uncollected card: if the
        // first two are collected, the third gets 0.8 seconds and the fourth 1.6.
        button.UnlockDelay = UnlockDelayPerCard * static_cast<float>(pending);
        if (const Ref<RewardBase> reward = DailyRewardsData ? DailyRewardsData->GetReward(card) : Ref<RewardBase>()) {
            button.SetIcon(reward->GetIcon(card), reward->ImageScale());
            button.SetItemAmountText(reward->GetItemAmount(card));
            button.SetName(reward->GetName(card));
        }
        button.Setstate(card.State);
        if (newSetGlow)
            button.PlayGlowEffect();
        if (card.State == RewardState::UnLocked && !focus)
            focus = &button;
        if (card.State == RewardState::Locked)
            ++locked;
    }
    if (focusScrollRect && focus)
        FocusScrollRect(*focus);
    SetDaysCountDown(locked);
    newSetGlow = false;
}

// With a template and a MaxDays of 5, the copies take indices 0 to 4 and the final card takes 5,
// which matches the six records that Generate asks for.
void DailyRewardsUI::CreateButtons() {
    cards.clear();
    if (cardTemplate) {
        Transform& parent = SpawnParent ? *SpawnParent : GetTransform();
        for (int i = 0; i < MaxDays; ++i) {
            SceneObject& copy = GetWorld().Spawn(cardTemplate->GetOwner(), Vec3(0), Quat(1, 0, 0, 0), &parent);
            copy.SetName(fmt::format("Card{}", i + 1));
            copy.GetTransform().SetLocalScale(Vec3(1));
            cards.push_back(copy.Find<DailyRewardCollectButton>());
        }
    }
    if (FinalCollectButton)
        cards.push_back(FinalCollectButton);
    for (int i = 0; i < static_cast<int>(cards.size()); ++i)
        SetupButton(i);
}

// The index is copied into the handler and must stay the card's place in the list, since
// OnCollectButtonClick uses it for both the button and the record.
void DailyRewardsUI::SetupButton(int index) {
    DailyRewardCollectButton& card = *cards.at(static_cast<size_t>(index));
    card.ButtonIndex = index;
    const Ref<DailyRewardsUI> self = this;
    card.OnClick = [self, index] {
        if (self)
            self->OnCollectButtonClick(index);
    };
}

void DailyRewardsUI::OnCollectButtonClick(int index) {
    if (!record || index < 0 || index >= static_cast<int>(record->GenerateRewards.size()) || !DailyRewardsData)
        return;
    GeneratedRewardSaveData& card = record->GenerateRewards[static_cast<size_t>(index)];
    // Judged by the record, not by the button's look, so a further tap on a card already marked
    // collected ends here.
    if (card.State != RewardState::UnLocked || claimInProgress == index)
        return;
    saveNeeded = true;
    // Set before the claim because the callback may run at once and clear it; set afterwards, it
    // would stay on and UpdateUI would keep skipping this card.
    claimInProgress = index;
    DailyRewardCollectButton& button = *cards.at(static_cast<size_t>(index));
    const Transform& icon =
        !button.Icons.empty() && button.Icons.front() ? button.Icons.front()->GetTransform() : button.GetTransform();
    const Ref<DailyRewardsUI> self = this;
    // ClaimReward marks the card collected before it returns, even when the callback comes later,
    // so the save that follows already holds the claim.
    DailyRewardsData->ClaimReward(card, FeedBackManager::calculateUIPosition(icon), [self, index] {
        if (self)
            self->FinishClaim(index);
    });
    // Kept at once, so that quitting during the fly-in can neither lose the claim nor give it twice.
    Save();
}

void DailyRewardsUI::FinishClaim(int index) {
    // Cleared first, or UpdateUI would still skip this card. That redraw may also bring in the
    // next set, if this was the last card to collect.
    claimInProgress = -1;
    if (index < static_cast<int>(cards.size()))
        cards[static_cast<size_t>(index)]->Setstate(RewardState::Collected);
    UpdateUI(false);
    TryToCloseWindow();
}

// Stays open while another open card is still waiting to be claimed.
void DailyRewardsUI::TryToCloseWindow() {
    if (!CloseWindowAfterClaim || !record)
        return;
    for (const GeneratedRewardSaveData& card : record->GenerateRewards)
        if (card.State == RewardState::UnLocked)
            return;
    const std::string menu = DailyRewardMenuName;
    // The menu name is copied so that the delayed call does not read the window, and the tween is
    // kept so that OnDisabled can stop it if the window closes earlier.
    pendingClose = &Tweens::CallAfter(*this, CloseDelay, [menu] {
                        if (const Ref<UI::MenuManager> menus = UI::MenuManager::Instance())
                            menus->CloseMenu(menu);
                    }).InRealTime();
}

void DailyRewardsUI::SetDaysCountDown(int count) {
    if (DaysCountDown)
        DaysCountDown->SetText(std::to_string(count) + " " +
                               Translate(count < 1 ? DayToGoLocalization : DaysToGoLocalization));
    // With no locked card left, the countdown is hidden.
    if (DaysCountDownObject)
        DaysCountDownObject->SetActive(count > 0);
}

void DailyRewardsUI::FocusScrollRect(const DailyRewardCollectButton& card) {
    if (!ScrollRect)
        return;
    // The list and the card are both tested again when the delay ends, since either may be gone by
    // then.
    const Ref<ScrollView> list = ScrollRect;
    const Ref<SceneObject> target = &card.GetOwner();
    Tweens::CallAfter(*this, FocusDelay, [list, target] {
        if (list && target)
            list->ScrollTo(*target);
    }).InRealTime();
}

}
