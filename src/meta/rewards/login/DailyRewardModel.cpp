/*
 * Holds the state of the current run and stores which days were claimed. A change to the claims is
 * saved first and announced second, because the listeners, this model among them, read the saved
 * text again.
 */
#include "meta/rewards/login/DailyRewardModel.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/base/Log.h"

namespace Taldorin::GamerServices::DailyReward {

DailyRewardModel::~DailyRewardModel() {
    OnRewardClaimed.RemoveAllOf(this);
}

// Needs the maximum number of days set beforehand. The closing raise also tells screens that
// subscribed earlier to draw the loaded claims.
void DailyRewardModel::Init() {
    OnRewardClaimed.Add(this, &DailyRewardModel::LoadClaimedRewards);
    LoadClaimedRewards();
    OnRewardClaimed.Raise();
}

void DailyRewardModel::LoadClaimedRewards() {
    const std::string saved = SecurePlayerPrefs::GetString(ClaimedRewardsKey, "");
    const std::optional<std::vector<int>> flags = SerializeToString::XmlDeserializeFromString<std::vector<int>>(saved);
    if (!saved.empty() && !flags)
        engine::LogError("The saved claims of the daily login reward do not read, and start afresh: '{}'", saved);
    // With no readable list, there is one unclaimed flag per day; a negative maximum counts as 0.
    if (!flags) {
        claimedRewards.assign(static_cast<size_t>(std::max(maxDays, 0)), false);
        return;
    }
    // The saved length is kept here even if it differs from the maximum; ClaimReward evens it out.
    claimedRewards.clear();
    for (const int flag : *flags)
        claimedRewards.push_back(flag != 0);
}

void DailyRewardModel::SaveClaimedRewards() const {
    const std::vector<int> flags(claimedRewards.begin(), claimedRewards.end());
    SecurePlayerPrefs::SetString(ClaimedRewardsKey, SerializeToString::XmlSerializeToString(flags));
}

void DailyRewardModel::ClaimReward(int index) {
    // A saved list of 5 with a maximum of 7 gains two unclaimed days at its end, and a longer one
    // is cut.
    if (static_cast<int>(claimedRewards.size()) != maxDays)
        claimedRewards.resize(static_cast<size_t>(std::max(maxDays, 0)), false);
    if (index >= 0 && index < static_cast<int>(claimedRewards.size()))
        claimedRewards[static_cast<size_t>(index)] = true;
    // The raise makes this model reload too, so an unsaved claim would be lost at once.
    SaveClaimedRewards();
    OnRewardClaimed.Raise();
}

bool DailyRewardModel::RewardClaimed(int index) const {
    return index >= 0 && index < static_cast<int>(claimedRewards.size()) && claimedRewards[static_cast<size_t>(index)];
}

void DailyRewardModel::Reset() {
    currentDay = 0;
    lastRewardedTime = engine::Date();
    claimedRewards.assign(static_cast<size_t>(std::max(maxDays, 0)), false);
    SaveClaimedRewards();
    OnRewardClaimed.Raise();
}

}
