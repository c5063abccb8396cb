/*
 * Fills the result screen after a battle and pays its outcome into the account. Either entry point
 * keeps the mission's record and calls Fill, which gathers the battle's figures, has
 * SetEndScreenResult show a win or a defeat by FailType, and stops the clock. SetBarStats and
 * Pulse animate the figures with real-time tweens kept in _tweenPool. The account is credited at
 * once, while the bars still count, and the credited flag keeps a second fill from paying again. A
 * watched video ends in RewardVideoComplete, which after a win builds on the reward and bonuses
 * kept from it.
 */
#include "missions/screens/MissionFinishUI.h"

#include "core/data/Database.h"
#include "core/host/HX_RewardManager.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/progress/LevelManager.h"
#include "missions/screens/GameStats.h"

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.5f;
constexpr Vec3 PulsePunch{0.4f};
constexpr float PulseSeconds = 0.6f;
constexpr int PulseVibrato = 5;
constexpr float PulseElasticity = 1;

/// The delays of the bars and the pulses, in steps of the screen's speed.
constexpr float VideoDelay = 0.2f;
// On a win the total's bar starts after five steps, so the balances pulse as it begins to count.
constexpr float CompletePulseSteps = 5;
// On a defeat the total's bar starts after three steps, so the balances pulse once it has
// finished.
constexpr float FailedPulseSteps = 4;
constexpr int DailyCashFactor = 2;

// Cuts towards zero, so a bonus of 25.9 pays 25.
int Truncated(float value) {
    return static_cast<int>(std::trunc(value));
}

// Rounds first, since the tweens pass fractions while a figure counts: 2.7 shows as 3.
std::string Money(float value) {
    return Taldorin::Utility::UtilityFunctions::ConvertToMoney(RoundToInt(value));
}

}

// The two running counts are left out, as the tweens write them while the screen is up.
void MissionFinishUI::StatsBar::Describe(TypeBuilder<StatsBar>& type) {
    type.Field("CashText", &StatsBar::CashText);
    type.Field("GoldText", &StatsBar::GoldText);
    type.Field("CashObject", &StatsBar::CashObject);
    type.Field("GoldObject", &StatsBar::GoldObject);
    type.Field("CanvasGroup", &StatsBar::CanvasGroup);
}

void MissionFinishUI::DifficultyInfo::Describe(TypeBuilder<DifficultyInfo>& type) {
    type.Field("Difficulty", &DifficultyInfo::Difficulty);
    type.Field("LocalisedID", &DifficultyInfo::LocalisedID);
    type.Field("Color", &DifficultyInfo::Color);
}

void MissionFinishUI::Describe(TypeBuilder<MissionFinishUI>& type) {
    type.Field("menuBtn", &MissionFinishUI::menuBtn);
    type.Field("nextBtn", &MissionFinishUI::nextBtn);
    type.Field("ReplayBTN", &MissionFinishUI::ReplayBTN);
    type.Field("UpgradesBTN", &MissionFinishUI::UpgradesBTN);
    type.Field("FailType", &MissionFinishUI::FailType);
    type.Field("Speed", &MissionFinishUI::Speed);
    type.Field("MissionRewardBar", &MissionFinishUI::MissionRewardBar);
    type.Field("GoldenShipBonus", &MissionFinishUI::GoldenShipBonus);
    type.Field("UnitsDestroyedBar", &MissionFinishUI::UnitsDestroyedBar);
    type.Field("ItemDropsBar", &MissionFinishUI::ItemDropsBar);
    type.Field("RepairBar", &MissionFinishUI::RepairBar);
    type.Field("TotalBar", &MissionFinishUI::TotalBar);
    type.Field("CurrentCurrency", &MissionFinishUI::CurrentCurrency);
    type.Field("RewardVideo", &MissionFinishUI::RewardVideo);
    type.Field("GoldReward", &MissionFinishUI::GoldReward);
    type.Field("Difficultys", &MissionFinishUI::Difficultys);
    type.Field("DifficultyText", &MissionFinishUI::DifficultyText);
    type.Field("CurrentEpisodeText", &MissionFinishUI::CurrentEpisodeText);
    type.Field("CurrentMissionText", &MissionFinishUI::CurrentMissionText);
    type.Method("OnClick", &MissionFinishUI::OnClick);
    type.Method("KillAllTweens", &MissionFinishUI::KillAllTweens);
}

void MissionFinishUI::OnWake() {
    if (RewardVideo)
        RewardVideo->onClick.Add(this, &MissionFinishUI::OnClick);
}

void MissionFinishUI::ShowMissionFinishScreen(const MissionData& record) {
    // The record is stored before Fill, which leads to SetCompleteResult, where the reward is read
    // from it.
    _missionData = record;
    Fill(LoadInScenes::Instance().CurrentMission());
}

void MissionFinishUI::ShowSpecialMissionFinishScreen(const MissionData& record) {
    _specialMissionData = record;
    Fill(LoadInScenes::Instance().CurrentSpecialMission());
}

void MissionFinishUI::Fill(int missionNumber) {
    // A new fill offers the video again, since RewardVideoComplete switches its button off after a
    // win.
    if (RewardVideo)
        RewardVideo->SetInteractable(true);
    const LoadInScenes& battle = LoadInScenes::Instance();
    if (CurrentEpisodeText)
        CurrentEpisodeText->SetText(std::to_string(battle.CurrentCampaign()));
    if (CurrentMissionText)
        CurrentMissionText->SetText(std::to_string(missionNumber));
    ShowDifficulty(battle.Difficulty);
    if (const Ref<GameStats> stats = GameStats::Instance) {
        _unitsDestroyed = stats->UnitsDestroyed;
        _itemDropsMoney = RoundToInt(stats->TotalPickedUpCash);
        _itemDropsGold = RoundToInt(stats->TotalPickedUpGold);
        _repairCost = stats->DamageCost();
    } else {
        // Without stats the figures are cleared, so that the members' starting values, such as a
        // repair cost of 500, stay out of the totals.
        _unitsDestroyed = _itemDropsMoney = _itemDropsGold = _repairCost = 0;
    }
    SetEndScreenResult();
    // Scale 0 stops game time, which is why the tweens here are set to real time; on game time
    // they would stand still.
    GetClock().SetScale(0);
}

void MissionFinishUI::ShowDifficulty(int difficulty) {
    // A difficulty outside the table leaves the label as it is. The test for a negative comes
    // before the cast, which would turn it into a huge index.
    if (!DifficultyText || difficulty < 0 || static_cast<size_t>(difficulty) >= Difficultys.size())
        return;
    const DifficultyInfo& info = Difficultys[static_cast<size_t>(difficulty)];
    DifficultyText->SetText(info.LocalisedID.empty() ? info.Difficulty : Translate(info.LocalisedID));
    DifficultyText->SetColor(info.Color);
}

float MissionFinishUI::RewardMultiplier() {
    const Ref<PlayerShipData> data = Database::Instance().GetTankData(Account::Instance().CurrentShipIndex());
    // A vehicle without data gives 1, which makes both bonuses 0.
    return data ? data->RewardMultiplier : 1;
}

MissionReward MissionFinishUI::AfterReplayRule(MissionReward reward) {
    // The win on show may already be recorded as completed, so DidJustComplete tells it from a
    // replay. Without a LevelManager instance a completed level counts as a replay.
    const bool replay = LevelManager::IsLevelCompleted(-1, -1) &&
                        !(LevelManager::Instance && LevelManager::Instance->DidJustComplete());
    if (replay) {
        // Whole-number division drops the odd unit: 1001 becomes 500.
        reward.SoftCurrencyReward /= 2;
        reward.HardCurrencyReward = 0;
    }
    return reward;
}

void MissionFinishUI::SetEndScreenResult() {
    if (FailType == eFailType::Complete)
        SetCompleteResult();
    else
        SetFailedResult();
}

void MissionFinishUI::SetCompleteResult() {
    const int difficulty = LoadInScenes::Instance().Difficulty;
    // This makes the same choice as KeptReward, the ordinary mission's record first, so that the
    // record and the reward kept from it belong together.
    const std::optional<MissionData>& record = _missionData ? _missionData : _specialMissionData;
    // The reward is kept before any doubling or halving, because RewardVideoComplete applies the
    // replay rule to it again; a kept 1000 that was already halved would come out there as 250.
    // Without a record the reward is zero.
    KeptReward() = record ? record->GetDifficultyReward(difficulty) : MissionReward{};
    int cash = KeptReward().SoftCurrencyReward;
    const int gold = KeptReward().HardCurrencyReward;
    const LoadInScenes& battle = LoadInScenes::Instance();
    MissionReward paid{cash, gold};
    if (battle.isDailyMission) {
        if (battle.dailyMissionNumber == 1)
            SecurePlayerPrefs::SetInt("dailyMission1Completed", 1);
        else if (battle.dailyMissionNumber == 2)
            SecurePlayerPrefs::SetInt("dailyMission2Completed", 1);
        // The menu button moves first, into the place that the upgrades button still holds. The
        // other way round both would end up at the replay button's place.
        if (menuBtn && UpgradesBTN)
            menuBtn->SetPosition(UpgradesBTN->Position());
        if (UpgradesBTN && ReplayBTN)
            UpgradesBTN->SetPosition(ReplayBTN->Position());
        for (const Ref<Transform>& hidden : {ReplayBTN, nextBtn})
            if (hidden)
                hidden->GetOwner().SetActive(false);
        // Only the cash doubles: 500 cash and 3 gold pay 1000 and 3. The replay rule is not
        // applied on this branch.
        cash *= DailyCashFactor;
        paid = {cash, gold};
    } else {
        paid = AfterReplayRule(paid);
    }
    ShowBalances(CurrentCurrency);
    const float multiplier = RewardMultiplier();
    // The bonus is the part above the reward itself. At a multiplier of 1.25, 1000 cash gives 250,
    // and 3 gold gives 0.75, which is cut to 0. Both bonuses are members because
    // RewardVideoComplete needs them for its total.
    softBonus = Truncated(multiplier * static_cast<float>(paid.SoftCurrencyReward) -
                          static_cast<float>(paid.SoftCurrencyReward));
    hardBonus = Truncated(multiplier * static_cast<float>(paid.HardCurrencyReward) -
                          static_cast<float>(paid.HardCurrencyReward));
    // The repair cost is held as a positive figure and subtracted here, so 1000 + 250 + 300 + 100
    // - 200 makes 1450. The total falls below zero when the repair outweighs the rest.
    const int cashTotal = paid.SoftCurrencyReward + softBonus + _itemDropsMoney + _unitsDestroyed - _repairCost;
    const int goldTotal = paid.HardCurrencyReward + hardBonus + _itemDropsGold;
    // Each bar starts one step after the one before and counts for one step, so they run in turn;
    // at a Speed of 1 the total counts from second 5 to second 6.
    SetBarStats(MissionRewardBar, 0, paid.SoftCurrencyReward, paid.HardCurrencyReward);
    SetBarStats(GoldenShipBonus, Speed, softBonus, hardBonus);
    SetBarStats(UnitsDestroyedBar, 2 * Speed, _unitsDestroyed, 0);
    SetBarStats(ItemDropsBar, 3 * Speed, _itemDropsMoney, _itemDropsGold);
    SetBarStats(RepairBar, 4 * Speed, _repairCost, 0, true);
    SetBarStats(TotalBar, 5 * Speed, cashTotal, goldTotal);
    // The flag is set in the same step as it is read. A later fill still redraws the bars above,
    // then leaves here before the account is touched.
    if (std::exchange(credited, true))
        return;
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + goldTotal);
    account.SetSoftCurrency(account.SoftCurrency() + cashTotal);
    PulseEffect(CurrentCurrency, account.SoftCurrency(), account.HardCurrency(), CompletePulseSteps * Speed);
    account.SaveSpecials();
}

void MissionFinishUI::SetFailedResult() {
    // A defeat pays no mission reward and hence no ship bonus, but kills and pickups still count
    // against the repair: 300 + 100 - 500 makes -100.
    const int cashTotal = _unitsDestroyed + _itemDropsMoney - _repairCost;
    const int goldTotal = _itemDropsGold;
    SetBarStats(UnitsDestroyedBar, 0, _unitsDestroyed, 0);
    SetBarStats(ItemDropsBar, Speed, _itemDropsMoney, _itemDropsGold);
    SetBarStats(RepairBar, 2 * Speed, _repairCost, 0, true);
    SetBarStats(TotalBar, 3 * Speed, cashTotal, goldTotal);
    ShowBalances(CurrentCurrency);
    // The flag is shared with the winning path, so one screen credits one outcome.
    if (std::exchange(credited, true))
        return;
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + goldTotal);
    account.SetSoftCurrency(account.SoftCurrency() + cashTotal);
    PulseEffect(CurrentCurrency, account.SoftCurrency(), account.HardCurrency(), FailedPulseSteps * Speed);
    account.SaveSpecials();
}

// After a defeat the video pays the fixed GoldReward; after a win it pays the mission's reward a
// second time.
void MissionFinishUI::RewardVideoComplete() {
    Account& account = Account::Instance();
    if (FailType == eFailType::Failed) {
        account.SetHardCurrency(account.HardCurrency() + GoldReward);
        PulseEffect(CurrentCurrency, account.SoftCurrency(), account.HardCurrency(), VideoDelay);
        return;
    }
    // The old balances are noted before the account changes. Pulse shows them first and compares
    // the new ones with them; taken afterwards they would be equal and nothing would pulse.
    CurrentCurrency.CurrentCashCount = static_cast<float>(account.SoftCurrency());
    CurrentCurrency.CurrentGoldCount = static_cast<float>(account.HardCurrency());
    const MissionReward reward = AfterReplayRule(KeptReward());
    account.SetHardCurrency(account.HardCurrency() + reward.HardCurrencyReward);
    account.SetSoftCurrency(account.SoftCurrency() + reward.SoftCurrencyReward);
    // The bar shows both payments, though only the second is added to the account here. It counts
    // on from the figure it already shows.
    SetBarStats(MissionRewardBar, VideoDelay, 2 * reward.SoftCurrencyReward, 2 * reward.HardCurrencyReward);
    // The bonuses are not doubled. A first win with a reward of 1000 and a bonus of 250, and
    // nothing else, moves the total from 1250 to 2250.
    SetBarStats(TotalBar, Speed,
                2 * reward.SoftCurrencyReward + softBonus + _itemDropsMoney + _unitsDestroyed - _repairCost,
                2 * reward.HardCurrencyReward + hardBonus + _itemDropsGold);
    PulseEffect(CurrentCurrency, account.SoftCurrency(), account.HardCurrency(), 2 * Speed);
    if (RewardVideo)
        RewardVideo->SetInteractable(false);
}

void MissionFinishUI::OnClick() {
    // The click itself pays nothing. RewardVideoComplete is virtual, so a derived screen's own
    // version answers the callback.
    HX_RewardManager::ShowVideo({this, [this] { RewardVideoComplete(); }});
}

// The account does not depend on the tweens, so stopping them affects only what is shown.
void MissionFinishUI::KillAllTweens() {
    for (const auto& tween : _tweenPool)
        if (tween)
            tween->Stop();
    _tweenPool.clear();
}

// The starting figures are read at the call, not after the delay. The tweens hold the bar's
// address, so the bar must outlive them. Figures are passed as positive amounts, since inverting
// changes only the sign in the text.
void MissionFinishUI::SetBarStats(StatsBar& bar, float delay, int cash, int gold, bool invert, bool fade) {
    StatsBar* shown = &bar;
    if (bar.CashText) {
        const std::string sign = invert ? "- " : "+ ";
        _tweenPool.emplace_back(&Tweens::Value(*this, bar.CurrentCashCount, static_cast<float>(cash), Speed,
                                               [this, shown, sign](float value) {
                                                   // Keeping the count at each step lets a later call
                                                   // go on from the figure on show.
                                                   shown->CurrentCashCount = value;
                                                   if (shown->CashText)
                                                       shown->CashText->SetText(sign + Money(value));
                                               })
                                     .SetDelay(delay)
                                     .InRealTime());
    }
    if (bar.GoldText)
        _tweenPool.emplace_back(&Tweens::Value(*this, bar.CurrentGoldCount, static_cast<float>(gold), Speed,
                                               [this, shown](float value) {
                                                   shown->CurrentGoldCount = value;
                                                   if (shown->GoldText)
                                                       shown->GoldText->SetText("+ " + Money(value));
                                               })
                                     .SetDelay(delay)
                                     .InRealTime());
    if (bar.CanvasGroup && fade) {
        const Ref<Group> group = bar.CanvasGroup;
        // The bar is hidden at once, not when its tween starts, so it stays out of sight during
        // the delay.
        group->SetAlpha(0);
        _tweenPool.emplace_back(&Tweens::Value(*this, 0.0f, 1.0f, FadeSeconds,
                                               [group](float alpha) {
                                                   if (group)
                                                       group->SetAlpha(alpha);
                                               })
                                     .SetDelay(delay)
                                     .InRealTime());
    }
}

void MissionFinishUI::PulseEffect(StatsBar& display, int cash, int gold, float delay) {
    Pulse(display.CashObject, display.CashText, display.CurrentCashCount, cash, delay);
    Pulse(display.GoldObject, display.GoldText, display.CurrentGoldCount, gold, delay);
}

void MissionFinishUI::Pulse(const Ref<Transform>& object, const Ref<Label>& text, float& shown, int value,
                            float delay) {
    // Without an object to punch, or with an unchanged figure, even the text is left alone.
    if (!object || static_cast<float>(value) == shown)
        return;
    if (text)
        text->SetText(Money(shown));
    // The count takes the new value when the punch starts, not at the call, so the display must
    // live at least until then.
    float* count = &shown;
    _tweenPool.emplace_back(&Tweens::PunchScale(*object, PulsePunch, PulseSeconds, PulseVibrato, PulseElasticity)
                                 .SetDelay(delay)
                                 .InRealTime()
                                 .OnStart({this, [count, text, value] {
                                               *count = static_cast<float>(value);
                                               if (text)
                                                   text->SetText(Money(static_cast<float>(value)));
                                           }}));
}

void MissionFinishUI::ShowBalances(StatsBar& display) {
    const Account& account = Account::Instance();
    if (display.CashText)
        display.CashText->SetText(Money(static_cast<float>(account.SoftCurrency())));
    if (display.GoldText)
        display.GoldText->SetText(Money(static_cast<float>(account.HardCurrency())));
}
