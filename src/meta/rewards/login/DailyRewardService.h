#pragma once

#include "meta/rewards/login/IDailyRewardService.h"

namespace Taldorin::GamerServices::DailyReward {

/// Keeps the login reward's count and last time in the plain preferences, the time as day-first local text, and
/// reads the device's local clock.
class DailyRewardService : public IDailyRewardService {
public:
    static constexpr const char* REWARDED_DAY_PREFIX = "REWARDED_DAY_PREFIX";
    static constexpr const char* LAST_REWARDED_TIME_PREFIX = "LAST_REWARDED_TIME_PREFIX";

    ILoadSave* LoadSave() const override { return loadSave.get(); }
    void SetLoadSave(std::unique_ptr<ILoadSave> value) override { loadSave = std::move(value); }

    /// The device's local now.
    engine::Date GetSecureTime() const override;

    /// Whether a well-known page answers with the marker that it is the page; no one asks this at present.
    bool CheckInternetConnectivity() override;

    /// A saved value that does not read is logged and taken as its default.
    int LoadCurrentDay() const override;
    engine::Date LoadLastRewardedDay() const override;
    void SaveCurrentDay(int day) override;
    void SaveLastRewardedDay(engine::Date time) override;

private:
    std::unique_ptr<ILoadSave> loadSave;
};

}
