/*
 * Reads and writes the count and the last time through the store given to SetLoadSave, which must
 * be set before any load or save. Values that cannot be used are replaced by defaults, so callers
 * get a count of 0 or more and a date that may be empty.
 */
#include "meta/rewards/login/DailyRewardService.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "meta/time/HTMLFromUrl.h"
#include "meta/time/InternetConnectivity.h"
#include "meta/time/ServerTimeChecker.h"

using namespace engine;

namespace Taldorin::GamerServices::DailyReward {

Date DailyRewardService::GetSecureTime() const {
    return Date::LocalNow(World::Current().GetClock().Wall());
}

// Answers false without any request when the policy allows no access or no address is configured.
bool DailyRewardService::CheckInternetConnectivity() {
    using namespace Taldorin::Services::Impl;
    const ServerTimeSettings settings = ServerTimeSettings::Of(World::Current());
    if (!settings.policy.AllowsAny() || settings.probeUrl.empty())
        return false;
    InternetConnectivity probe(std::make_shared<HTMLFromUrl>(settings.policy), settings.probeUrl, settings.probeMarker);
    return probe.HasInternetConnectivity();
}

int DailyRewardService::LoadCurrentDay() const {
    const int day = loadSave->GetInt(REWARDED_DAY_PREFIX, 0);
    if (day >= 0)
        return day;
    LogError("The saved day of the daily login reward, {}, is no day; it starts over", day);
    return 0;
}

Date DailyRewardService::LoadLastRewardedDay() const {
    const std::string text = loadSave->GetString(LAST_REWARDED_TIME_PREFIX, "");
    // An empty Date stands for "no time saved", and the controller compares against exactly that
    // value.
    if (text.empty())
        return Date();
    if (const std::optional<Date> time = Date::Parse(text, Date::Order::DayFirst))
        return *time;
    LogError("The saved time of the daily login reward, '{}', is no date; it starts over", text);
    return Date();
}

void DailyRewardService::SaveCurrentDay(int day) {
    loadSave->SetInt(REWARDED_DAY_PREFIX, day);
}

void DailyRewardService::SaveLastRewardedDay(Date time) {
    // Written in the same day-first order that the load parses; with differing orders, 3 April
    // could come back as 4 March.
    loadSave->SetString(LAST_REWARDED_TIME_PREFIX, time.ToText(Date::Order::DayFirst));
}

}
