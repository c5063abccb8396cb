#pragma once

#include "meta/gem_mine/GemMineRewardBase.h"

namespace Taldorin::GemMine {

/// The rewards of the gem mine's track: fixed ones for the card places of the first set, and a pool that fills the
/// rest and every later set.
class GemMineRewardsData : public engine::Asset {
public:
    std::vector<engine::Ref<GemMineRewardBase>> Days;
    std::vector<engine::Ref<GemMineRewardBase>> RandomRewards;

    static void Describe(engine::TypeBuilder<GemMineRewardsData>& type);

    /// A set of `total` cards for a track that has claimed `day` cards so far: the fixed rewards from place `day` on,
    /// then random ones ordered by priority, the smallest first.
    virtual std::vector<GeneratedRewardSaveData> GenerateRewards(int day, int total, engine::Random& random) const;
    virtual engine::Ref<GemMineRewardBase> GetReward(const GeneratedRewardSaveData& record) const;
    virtual engine::Ref<GemMineRewardBase> GetReward(const std::string& id) const;

    /// Grants a card that is not yet collected and marks it collected. A card whose kind is gone is only marked, and
    /// its callback never runs.
    virtual void ClaimReward(GeneratedRewardSaveData& record, engine::Vec3 uiWorldPosition,
                             std::function<void()> callback) const;

protected:
    /// Drops, with an error, what the lists cannot hand out: empty places and treasure chests.
    void OnLoaded() override;
};

}
