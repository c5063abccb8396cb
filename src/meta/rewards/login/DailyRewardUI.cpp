/*
 * Draws the cards from the model's state and pays out a day when its card is tapped. SetRewards
 * labels the cards and connects their taps to Claim, while UpdateView sets their states. Days are
 * counted from 0 here, and only the number shown on a card starts at 1.
 */
#include "meta/rewards/login/DailyRewardUI.h"

#include "flow/account/Account.h"
#include "meta/rewards/login/DailyCard.h"
#include "meta/rewards/login/IDailyRewardModel.h"
#include "meta/rewards/vehicles/RewardVehicle.h"

using namespace engine;

namespace Taldorin::GamerServices::DailyReward {

void DailyRewardUI::Describe(TypeBuilder<DailyRewardUI>& type) {
    type.Field("dailyCards", &DailyRewardUI::dailyCards);
    type.Method("UpdateView", &DailyRewardUI::UpdateView);
}

void DailyRewardUI::SetRewards(const std::vector<RewardModel>& days) {
    rewards = days;
    if (dailyCards.size() != days.size())
        LogError("{} has {} cards for {} days", LogName(), dailyCards.size(), days.size());
    // Only pairs of card and day are filled, so a mismatch in either direction reads past neither
    // list.
    const size_t count = std::min(dailyCards.size(), days.size());
    for (size_t i = 0; i < count; ++i) {
        UI::DailyCard& card = *dailyCards[i];
        card.CardNumber = static_cast<int>(i) + 1;
        card.Titel = days[i].Name;
        card.Ammount = days[i].Amount;
        card.SetPageText();
        // Removing the old handler first keeps a repeated SetRewards from making one tap call
        // Claim twice.
        card.OnClick.RemoveAllOf(this);
        card.OnClick.Add(this, [this, i] { Claim(static_cast<int>(i)); });
    }
}

void DailyRewardUI::UpdateView() {
    if (!model)
        return;
    for (size_t i = 0; i < dailyCards.size(); ++i) {
        UI::DailyCard& card = *dailyCards[i];
        const int day = static_cast<int>(i);
        card.Model = model;
        // The claim is tested before the count. With 3 days earned and only day 0 claimed, card 0
        // is Unlocked, cards 1 and 2 are Current, and the rest are Locked.
        if (model->RewardClaimed(day))
            card.SetButtonState(RewardState::Unlocked);
        else if (day >= model->CurrentDay())
            card.SetButtonState(RewardState::Locked);
        else
            card.SetButtonState(RewardState::Current);
    }
}

void DailyRewardUI::Claim(int index) {
    if (!model || index < 0 || index >= static_cast<int>(rewards.size()) || index >= model->CurrentDay() ||
        model->RewardClaimed(index))
        return;
    // The claim is recorded before the payout, so a further call for this day stops at the check
    // above. It also raises the claim event, through which the cards are redrawn.
    model->ClaimReward(index);
    const RewardModel& reward = rewards[static_cast<size_t>(index)];
    Account& account = Account::Instance();
    switch (reward.RewardType) {
    case Model::RewardType::Money: account.SetSoftCurrency(account.SoftCurrency() + reward.Amount); break;
    case Model::RewardType::Gold: account.SetHardCurrency(account.HardCurrency() + reward.Amount); break;
    case Model::RewardType::Ship1: RewardVehicle::Grant(reward.ShipName); break;
    }
}

}
