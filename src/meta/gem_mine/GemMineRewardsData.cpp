/*
 * Draws sets of cards from two reward lists and leads a saved card back to the kind that pays it.
 * OnLoaded filters both lists, and GenerateRewards relies on that when it dereferences entries
 * without a test. A record refers to its kind by id alone, so an id that changes in content cuts
 * off the cards already saved with it.
 */
#include "meta/gem_mine/GemMineRewardsData.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"

#include <algorithm>

using namespace engine;

namespace Taldorin::GemMine {

void GemMineRewardsData::Describe(TypeBuilder<GemMineRewardsData>& type) {
    type.Field("Days", &GemMineRewardsData::Days);
    type.Field("RandomRewards", &GemMineRewardsData::RandomRewards);
}

void GemMineRewardsData::OnLoaded() {
    for (std::vector<Ref<GemMineRewardBase>>* list : {&Days, &RandomRewards})
        std::erase_if(*list, [this](const Ref<GemMineRewardBase>& reward) {
            // Removing an entry moves the later ones up: with a chest at place 1 of Days, the
            // reward from place 2 becomes the second card.
            const bool unusable = !reward || dynamic_cast<const GemMineTreasureChestReward*>(reward.Get());
            if (unusable)
                LogError("{}: a reward that is missing or a treasure chest cannot be given and is left out", LogName());
            return unusable;
        });
}

std::vector<GeneratedRewardSaveData> GemMineRewardsData::GenerateRewards(int day, int total, Random& random) const {
    std::vector<GeneratedRewardSaveData> set;
    // With 3 fixed rewards and a total of 4, day 0 takes places 0 to 2 and leaves one card to the
    // pool, day 2 takes place 2 only, and day 4 takes none.
    for (int place = std::max(day, 0); place < std::min(total, static_cast<int>(Days.size())); ++place) {
        const GemMineRewardBase& reward = *Days[static_cast<size_t>(place)];
        if (reward.CanGenerateRewards())
            set.push_back(reward.GenerateRewards(random));
    }
    // Nothing can fill the rest without a pool, so the caller may get fewer than `total` cards.
    if (RandomRewards.empty())
        return set;
    std::vector<GeneratedRewardSaveData> drawn;
    const int pool = static_cast<int>(RandomRewards.size());
    // Each draw is independent, so the same reward can turn up more than once in a set.
    for (int card = static_cast<int>(set.size()); card < total; ++card) {
        const int index = std::min(random.Range(0, pool), pool - 1);
        drawn.push_back(RandomRewards[static_cast<size_t>(index)]->GenerateRewards(random));
    }
    // Only the random cards are sorted. The fixed ones stay in front in their own order, and equal
    // priorities keep the order of the draw.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const auto& a, const auto& b) { return a.RewardPriority < b.RewardPriority; });
    set.insert(set.end(), drawn.begin(), drawn.end());
    return set;
}

Ref<GemMineRewardBase> GemMineRewardsData::GetReward(const GeneratedRewardSaveData& record) const {
    return GetReward(record.id);
}

Ref<GemMineRewardBase> GemMineRewardsData::GetReward(const std::string& id) const {
    // Days is searched first, so an id that stands in both lists resolves to the fixed reward.
    for (const std::vector<Ref<GemMineRewardBase>>* list : {&Days, &RandomRewards})
        for (const Ref<GemMineRewardBase>& reward : *list)
            if (reward && reward->id() == id)
                return reward;
    return {};
}

void GemMineRewardsData::ClaimReward(GeneratedRewardSaveData& record, Vec3 uiWorldPosition,
                                     std::function<void()> callback) const {
    // A repeated claim grants nothing and does not run its callback.
    if (record.State == RewardState::Collected)
        return;
    if (const Ref<GemMineRewardBase> reward = GetReward(record))
        reward->ClaimReward(record, uiWorldPosition, std::move(callback));
    else
        LogError("{}: the track's card '{}' names no reward and gives nothing", LogName(), record.id);
    record.State = RewardState::Collected;
}

}
