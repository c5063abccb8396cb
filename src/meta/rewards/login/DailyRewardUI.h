#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/login/IDailyRewardView.h"

namespace Taldorin::UI {
class DailyCard;
}

namespace Taldorin::GamerServices::DailyReward {

/// The login reward's screen: one card per day, each showing whether it is locked, waiting or claimed, and the
/// grant of a day when its card is tapped. A day is granted once, only while it is earned and unclaimed.
class DailyRewardUI : public engine::Component, public IDailyRewardView {
public:
    std::vector<engine::Ref<UI::DailyCard>> dailyCards;

    static void Describe(engine::TypeBuilder<DailyRewardUI>& type);

    IDailyRewardModel* Model() const override { return model; }
    void SetModel(IDailyRewardModel* value) override { model = value; }
    engine::Event<int>& ClaimReward() override { return claimReward; }
    void SetRewards(const std::vector<RewardModel>& days) override;
    void UpdateView() override;
    void ShowAvailable() override { UpdateView(); }

    /// Claims and grants day `index`, when it is earned and not yet claimed.
    void Claim(int index);

private:
    IDailyRewardModel* model = nullptr;
    engine::Event<int> claimReward;
    std::vector<RewardModel> rewards;
};

}
