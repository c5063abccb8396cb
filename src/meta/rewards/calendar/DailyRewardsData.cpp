/*
 * Builds sets of card records from the reward assets and later finds the reward behind a record
 * again by its id. A record holds no pointer to its reward, so a saved card depends on that id
 * still being present in one of the two lists.
 */
#include "meta/rewards/calendar/DailyRewardsData.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"

#include <algorithm>

using namespace engine;

namespace Taldorin::DailyReward {

void DailyRewardsData::Describe(TypeBuilder<DailyRewardsData>& type) {
    type.Field("Days", &DailyRewardsData::Days);
    type.Field("RandomRewards", &DailyRewardsData::RandomRewards);
}

std::vector<GeneratedRewardSaveData> DailyRewardsData::GenerateRewards(int day, int total, Random& random) const {
    std::vector<GeneratedRewardSaveData> set;
    const int fixedEnd = std::min(total, static_cast<int>(Days.size()));
    // A fixed reward that is empty or cannot generate leaves no gap: later ones move up and a
    // random card fills the end. With a total of 6 and four usable fixed rewards, two are drawn.
    for (int i = std::max(day, 0); i < fixedEnd; ++i)
        if (const Ref<RewardBase>& reward = Days[static_cast<size_t>(i)]; reward && reward->CanGenerateRewards())
            set.push_back(reward->GenerateRewards(random));
    std::vector<GeneratedRewardSaveData> drawn;
    if (RandomRewards.empty()) {
        if (static_cast<int>(set.size()) < total)
            LogError("{} has no random rewards to fill a set of {} cards past day {}", LogName(), total, day);
    } else {
        while (static_cast<int>(set.size() + drawn.size()) < total) {
            // Each draw is made from the whole pool, so one reward can appear several times in a
            // set.
            const Ref<RewardBase>& reward = random.Pick(RandomRewards);
            if (!reward) {
                LogError("{} holds a random reward that is gone", LogName());
                break;
            }
            drawn.push_back(reward->GenerateRewards(random));
        }
    }
    // Only the drawn cards are sorted, lowest priority first, so the fixed ones keep their places
    // in front. Ties keep their draw order.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const auto& a, const auto& b) { return a.RewardPriority < b.RewardPriority; });
    set.insert(set.end(), drawn.begin(), drawn.end());
    return set;
}

Ref<RewardBase> DailyRewardsData::GetReward(const GeneratedRewardSaveData& record) const {
    return GetReward(record.id);
}

Ref<RewardBase> DailyRewardsData::GetReward(const std::string& id) const {
    // If an id occurs twice, the first match wins, and Days is searched before the pool.
    for (const std::vector<Ref<RewardBase>>* list : {&Days, &RandomRewards})
        for (const Ref<RewardBase>& reward : *list)
            if (reward && reward->id() == id)
                return reward;
    return {};
}

void DailyRewardsData::ClaimReward(GeneratedRewardSaveData& record, Vec3 uiWorldPosition,
                                   std::function<void()> callback) const {
    // A card already collected returns without running the callback.
    if (record.State == RewardState::Collected)
        return;
    if (const Ref<RewardBase> reward = GetReward(record))
        reward->ClaimReward(record, uiWorldPosition, std::move(callback));
    else {
        LogError("{} has no reward '{}' any more; its card is taken as collected", LogName(), record.id);
        if (callback)
            callback();
    }
    record.State = RewardState::Collected;
}

}
