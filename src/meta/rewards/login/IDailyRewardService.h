#pragma once

#include "core/storage/PlayerPrefsLoadSave.h"
#include "engine/platform/Date.h"

#include <memory>

namespace Taldorin::GamerServices::DailyReward {

/// Where the login reward keeps its count and the time of its last earned day, and where it reads "now".
class IDailyRewardService {
public:
    virtual ~IDailyRewardService() = default;

    virtual ILoadSave* LoadSave() const = 0;
    virtual void SetLoadSave(std::unique_ptr<ILoadSave> value) = 0;
    virtual engine::Date GetSecureTime() const = 0;
    virtual bool CheckInternetConnectivity() = 0;
    virtual int LoadCurrentDay() const = 0;
    virtual engine::Date LoadLastRewardedDay() const = 0;
    virtual void SaveCurrentDay(int day) = 0;
    virtual void SaveLastRewardedDay(engine::Date time) = 0;
};

}
