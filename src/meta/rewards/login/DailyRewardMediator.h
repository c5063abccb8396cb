#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/login/RewardModel.h"

#include <memory>

namespace Taldorin::GamerServices::DailyReward {

class DailyRewardController;
class DailyRewardModel;
class DailyRewardService;
class IDailyRewardView;

/// Puts the daily login reward together when it wakes: its rule, its count, its saved values and the view on the
/// same object. Each visit of a later day earns the next of `Rewards`. Everything it made goes with it.
class DailyRewardMediator : public engine::Component {
public:
    bool ResetAfterAbscence = false;
    bool ResetAfterMaxDays = false;
    std::vector<RewardModel> Rewards;

    DailyRewardMediator();
    ~DailyRewardMediator() override;

    static void Describe(engine::TypeBuilder<DailyRewardMediator>& type);

    DailyRewardController* Controller() const { return controller.get(); }
    DailyRewardModel* Model() const { return model.get(); }

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void OnRewarded(int day);
    void OnRewardedResult(bool earned);

    std::unique_ptr<DailyRewardController> controller;
    std::unique_ptr<DailyRewardModel> model;
    std::unique_ptr<DailyRewardService> service;
    IDailyRewardView* view = nullptr;
};

}
