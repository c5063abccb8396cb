#pragma once

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "meta/rewards/login/IDailyRewardModel.h"

#include <vector>

namespace Taldorin::GamerServices::DailyReward {

/// The login reward's count and times, and the claimed flags, which it keeps encrypted under "claimedRewards".
/// Every model reloads its flags when any of them claims, so that two screens agree.
class DailyRewardModel : public engine::Object, public IDailyRewardModel {
public:
    static constexpr const char* ClaimedRewardsKey = "claimedRewards";

    /// After the claimed flags were loaded or changed.
    static inline engine::Event<> OnRewardClaimed;

    ~DailyRewardModel() override;

    int CurrentDay() const override { return currentDay; }
    void SetCurrentDay(int value) override { currentDay = value; }
    int MaxDays() const override { return maxDays; }
    void SetMaxDays(int value) override { maxDays = value; }
    engine::Date SecureTime() const override { return secureTime; }
    void SetSecureTime(engine::Date value) override { secureTime = value; }
    engine::Date LastRewardedTime() const override { return lastRewardedTime; }
    void SetLastRewardedTime(engine::Date value) override { lastRewardedTime = value; }
    bool ResetAfterAbscence() const override { return resetAfterAbscence; }
    void SetResetAfterAbscence(bool value) override { resetAfterAbscence = value; }
    bool ResetAfterMaxDays() const override { return resetAfterMaxDays; }
    void SetResetAfterMaxDays(bool value) override { resetAfterMaxDays = value; }

    void ClaimReward(int index) override;
    bool RewardClaimed(int index) const override;

    /// Starts the run over: no days earned, none claimed. The list's length and the switches stay.
    void Reset() override;
    void Init() override;

private:
    void LoadClaimedRewards();
    void SaveClaimedRewards() const;

    int currentDay = 0;
    int maxDays = 0;
    engine::Date secureTime;
    engine::Date lastRewardedTime;
    bool resetAfterAbscence = false;
    bool resetAfterMaxDays = false;
    std::vector<bool> claimedRewards;
};

}
