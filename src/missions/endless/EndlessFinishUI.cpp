/*
 * Fills the endless mode's result screen each time it is enabled, and stops the game clock.
 * OnEnabled takes the statistics of the wave or of the run from EndlessManager, depending on
 * FailType; SetEndScreenResult turns them into bars with the help of Reckon and, between waves,
 * pays them through Credit. Two remembered wave numbers limit the reward and the video's payment
 * to once per wave.
 */
#include "missions/endless/EndlessFinishUI.h"

#include "core/data/Database.h"
#include "core/data/PlayerShipData.h"
#include "core/events/EventManager.h"
#include "engine/math/Scalar.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/loading/LoadInScenes.h"
#include "missions/screens/GameStats.h"

#include <fmt/format.h>

using namespace engine;

namespace {

/// The video's reward bar counts up a moment after the video closes.
constexpr float VideoBarDelay = 0.2f;

// Without a manager this is 0, which equals the initial paidWave and videoWave, so nothing is
// credited.
int Wave() {
    return EndlessManager::Instance ? EndlessManager::Instance->CurrentWave() : 0;
}

}

void EndlessFinishUI::Describe(TypeBuilder<EndlessFinishUI>& type) {
    type.Base<MissionFinishUI>();
    type.Field("RepairVideo", &EndlessFinishUI::RepairVideo);
    type.Field("RepairPulse", &EndlessFinishUI::RepairPulse);
    type.Field("SpecialWeaponShopCurrency", &EndlessFinishUI::SpecialWeaponShopCurrency);
    type.Method("OnRepairClick", &EndlessFinishUI::OnRepairClick);
}

void EndlessFinishUI::OnWake() {
    MissionFinishUI::OnWake();
    if (RepairVideo)
        RepairVideo->onClick.Add(this, &EndlessFinishUI::OnRepairClick);
}

void EndlessFinishUI::OnEnabled() {
    Account::Instance().OnChanged.Add(this, &EndlessFinishUI::Account_OnChanged);
    const int wave = Wave();
    // Showing the screen of the same wave again does not bring its video back.
    if (RewardVideo)
        RewardVideo->SetInteractable(FailType == eFailType::Complete ? videoWave != wave : true);
    if (RepairVideo) {
        RepairVideo->SetInteractable(true);
        if (RepairPulse)
            RepairPulse->SetActive(true);
    }
    if (CurrentEpisodeText)
        CurrentEpisodeText->SetText(fmt::format("{}", wave));

    const Ref<EndlessManager> endless = EndlessManager::Instance;
    // The statistics must be in place before SetEndScreenResult reads them. Between waves they
    // cover the last wave alone, otherwise the whole run.
    if (FailType == eFailType::Complete) {
        stats = endless ? endless->CurrentWaveStats() : EndlessManager::WaveStats{};
        ShowBalances(SpecialWeaponShopCurrency);
        if (endless)
            endless->ResetPlayer();
    } else {
        stats = endless ? endless->TotalWaveStats() : EndlessManager::WaveStats{};
        // Damage is charged for on the failed screen only, and only if GameStats exists.
        _repairCost = GameStats::Instance && FailType == eFailType::Failed ? GameStats::Instance->DamageCost() : 0;
    }
    _unitsDestroyed = stats.KillRewards;
    _itemDropsMoney = RoundToInt(stats.ItemDropsSoft);
    _itemDropsGold = RoundToInt(stats.ItemDropsHard);
    ShowBalances(CurrentCurrency);

    SetEndScreenResult();
    // Game time stands still from here; EndlessManager::LoadNextWave sets it running again.
    GetClock().SetScale(0);
    if (const auto loader = LoadInScenes::UnSafeInstance())
        loader->ShowAdvertisement = false;
}

void EndlessFinishUI::OnDisabled() {
    Account::Instance().OnChanged.Remove(this, &EndlessFinishUI::Account_OnChanged);
    // Ends the counting and pulsing still under way, so that it does not run on behind a hidden
    // screen.
    KillAllTweens();
}

void EndlessFinishUI::Account_OnChanged() {
    if (FailType == eFailType::Complete)
        ShowBalances(SpecialWeaponShopCurrency);
    ShowBalances(CurrentCurrency);
}

// The kill rewards are part of the cash amount. With 150 for the wave, 75 for kills and a
// multiplier of 1.5, soft is 225 and softBonus is 337.5 - 225 = 112.5, cut to 112.
void EndlessFinishUI::Reckon(int& soft, int& hard) {
    soft = stats.WaveRewardsSoft + stats.KillRewards;
    hard = stats.WaveRewardsHard;
    const float multiplier = RewardMultiplier();
    softBonus = TruncateToInt(static_cast<float>(soft) * multiplier - static_cast<float>(soft));
    hardBonus = TruncateToInt(static_cast<float>(hard) * multiplier - static_cast<float>(hard));
}

void EndlessFinishUI::Credit(int soft, int hard) {
    Account& account = Account::Instance();
    account.SetHardCurrency(account.HardCurrency() + hard);
    account.SetSoftCurrency(account.SoftCurrency() + soft);
}

void EndlessFinishUI::SetEndScreenResult() {
    int soft = 0;
    int hard = 0;
    Reckon(soft, hard);
    if (FailType == eFailType::Complete) {
        // The vehicle's bonus is not paid between waves, so it has no bar here.
        SetBarStats(MissionRewardBar, 0, soft, hard);
        SetBarStats(TotalBar, 2 * Speed, soft, hard);
        ShowBalances(SpecialWeaponShopCurrency);
        ShowBalances(CurrentCurrency);
        const Account& account = Account::Instance();
        // Taken before the payment, so that the balance can count up from the old amount to the
        // new one passed to PulseEffect.
        CurrentCurrency.CurrentCashCount = static_cast<float>(account.SoftCurrency());
        CurrentCurrency.CurrentGoldCount = static_cast<float>(account.HardCurrency());
        const int wave = Wave();
        // The wave is marked before it is credited; showing its screen again leaves the account
        // alone.
        if (paidWave != wave) {
            paidWave = wave;
            Credit(soft, hard);
        }
        PulseEffect(CurrentCurrency, account.SoftCurrency(), account.HardCurrency(), 3 * Speed);
    } else {
        ShowBalances(CurrentCurrency);
        // The kill rewards are paid with the waves, and shown and totalled once: the waves' bar holds the waves' own
        // rewards, so that the bars add up to the total.
        SetBarStats(MissionRewardBar, 0, soft - _unitsDestroyed, hard);
        SetBarStats(GoldenShipBonus, Speed, softBonus, hardBonus);
        SetBarStats(UnitsDestroyedBar, 2 * Speed, _unitsDestroyed, 0);
        SetBarStats(ItemDropsBar, 3 * Speed, _itemDropsMoney, _itemDropsGold);
        SetBarStats(RepairBar, 4 * Speed, _repairCost, 0, true);
        // With 325 from waves, 200 from kills, a bonus of 50, drops of 30 and repairs of 100, soft
        // is 525 and the total 525 + 50 + 30 - 100 = 505, the sum of the bars above.
        SetBarStats(TotalBar, 5 * Speed, soft + softBonus + _itemDropsMoney - _repairCost,
                    hard + hardBonus + _itemDropsGold);
    }
    Account::Instance().SaveSpecials();
}

// Outside the screen between waves, or for a wave whose video has already paid, this does nothing.
void EndlessFinishUI::RewardVideoComplete() {
    const int wave = Wave();
    if (FailType != eFailType::Complete || videoWave == wave)
        return;
    videoWave = wave;
    int soft = 0;
    int hard = 0;
    // The statistics have not changed since the screen opened, so this gives the amounts of the
    // first payment again.
    Reckon(soft, hard);
    ShowBalances(SpecialWeaponShopCurrency);
    ShowBalances(CurrentCurrency);
    Credit(soft, hard);
    SetBarStats(MissionRewardBar, VideoBarDelay, 2 * soft, 2 * hard);
    SetBarStats(TotalBar, Speed, soft, hard);
    const Account& account = Account::Instance();
    PulseEffect(CurrentCurrency, account.SoftCurrency(), account.HardCurrency(), 2 * Speed);
    if (RewardVideo)
        RewardVideo->SetInteractable(false);
}

// The button stays off until OnEnabled switches it on for the next showing.
void EndlessFinishUI::OnRepairClick() {
    EventManager::SpecialUsed(SpecialType::Repair, 1);
    if (RepairVideo)
        RepairVideo->SetInteractable(false);
    if (RepairPulse)
        RepairPulse->SetActive(false);
}
