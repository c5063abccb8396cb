#pragma once

#include "engine/base/Object.h"
#include "meta/rewards/login/IDailyRewardController.h"

namespace Taldorin::GamerServices::DailyReward {

/// The login reward's day rule: a day is earned on the first visit of each later calendar day of the device's local
/// clock, so also across New Year. It listens to the protected clock's day checks to refresh its screen, and leaves
/// them when it goes.
class DailyRewardController : public engine::Object, public IDailyRewardController {
public:
    ~DailyRewardController() override;

    engine::Event<bool>& OnRewardedResult() override { return onRewardedResult; }
    engine::Event<int>& OnRewarded() override { return onRewarded; }

    IDailyRewardModel* Model() const override { return model; }
    void SetModel(IDailyRewardModel* value) override { model = value; }
    IDailyRewardView* View() const override { return view; }
    void SetView(IDailyRewardView* value) override { view = value; }
    IDailyRewardService* Service() const override { return service; }
    void SetService(IDailyRewardService* value) override { service = value; }
    bool RewardAvailable() const override { return rewardAvailable; }
    void SetRewardAvailable(bool value) override { rewardAvailable = value; }

    void Init(int maxDays, bool resetAfterAbscence, bool resetAfterMaxDays) override;
    void CheckForReward() override;

    void Load();

    /// Saves the count and "now" as the last rewarded time, which the model takes over too.
    void Save();
    void Reset();
    void CheckSecureTime();

    /// Whether the model's "now" earns a day.
    bool CheckRewardResult();

    /// Earns one day, at most once for this controller.
    void SetRewarded();
    void UpdateView();
    void ShowAvailable();
    void OnTimeCheck(const TimeTools::HourCheckResult& result);

private:
    engine::Event<bool> onRewardedResult;
    engine::Event<int> onRewarded;
    IDailyRewardModel* model = nullptr;
    IDailyRewardView* view = nullptr;
    IDailyRewardService* service = nullptr;
    bool rewardAvailable = false;
    bool once = true;
};

}
