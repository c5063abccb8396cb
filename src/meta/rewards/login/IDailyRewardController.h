#pragma once

#include "engine/base/Event.h"

namespace Taldorin::TimeTools {
class HourCheckResult;
}

namespace Taldorin::GamerServices::DailyReward {

class IDailyRewardModel;
class IDailyRewardService;
class IDailyRewardView;

/// Decides whether today earns another day of the login reward.
class IDailyRewardController {
public:
    virtual ~IDailyRewardController() = default;

    /// Whether a check earned a day, and the day that was earned.
    virtual engine::Event<bool>& OnRewardedResult() = 0;
    virtual engine::Event<int>& OnRewarded() = 0;

    virtual IDailyRewardModel* Model() const = 0;
    virtual void SetModel(IDailyRewardModel* value) = 0;
    virtual IDailyRewardView* View() const = 0;
    virtual void SetView(IDailyRewardView* value) = 0;
    virtual IDailyRewardService* Service() const = 0;
    virtual void SetService(IDailyRewardService* value) = 0;
    virtual bool RewardAvailable() const = 0;
    virtual void SetRewardAvailable(bool value) = 0;
    virtual void Init(int maxDays, bool resetAfterAbscence, bool resetAfterMaxDays) = 0;
    virtual void CheckForReward() = 0;
};

}
