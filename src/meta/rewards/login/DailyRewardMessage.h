#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/login/IDailyRewardView.h"

namespace Taldorin::GamerServices::DailyReward {

/// A view of the login reward that shows nothing, for a scene that only needs the count kept; the last one made is
/// the instance.
class DailyRewardMessage : public engine::Component, public IDailyRewardView {
public:
    static void Describe(engine::TypeBuilder<DailyRewardMessage>& type);

    static engine::Ref<DailyRewardMessage> Instance() { return instance; }

    IDailyRewardModel* Model() const override { return model; }
    void SetModel(IDailyRewardModel* value) override { model = value; }
    engine::Event<int>& ClaimReward() override { return claimReward; }
    void SetRewards(const std::vector<RewardModel>& /*days*/) override {}
    void UpdateView() override {}
    void ShowAvailable() override {}

protected:
    void OnWake() override { instance = this; }

private:
    static inline engine::Ref<DailyRewardMessage> instance;
    IDailyRewardModel* model = nullptr;
    engine::Event<int> claimReward;
};

}
