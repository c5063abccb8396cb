#pragma once

#include "engine/platform/Date.h"

namespace Taldorin::GamerServices::DailyReward {

/// What the login reward knows: how many days of the current run were earned, when the last was, and which cards
/// were claimed.
class IDailyRewardModel {
public:
    virtual ~IDailyRewardModel() = default;

    virtual int CurrentDay() const = 0;
    virtual void SetCurrentDay(int value) = 0;
    virtual int MaxDays() const = 0;
    virtual void SetMaxDays(int value) = 0;
    virtual engine::Date SecureTime() const = 0;
    virtual void SetSecureTime(engine::Date value) = 0;
    virtual engine::Date LastRewardedTime() const = 0;
    virtual void SetLastRewardedTime(engine::Date value) = 0;
    virtual bool ResetAfterAbscence() const = 0;
    virtual void SetResetAfterAbscence(bool value) = 0;
    virtual bool ResetAfterMaxDays() const = 0;
    virtual void SetResetAfterMaxDays(bool value) = 0;
    virtual void ClaimReward(int index) = 0;
    virtual bool RewardClaimed(int index) const = 0;
    virtual void Reset() = 0;
    virtual void Init() = 0;
};

}
