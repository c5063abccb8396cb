#pragma once

#include "engine/base/Event.h"

#include <string>

namespace engine {
class World;
}

namespace Taldorin::GemMine {

/// What the gem mine has given over the player's whole time: the value of the gems collected, less what the reward
/// track took off for each finished set, and the number of track cards claimed. Both are kept encrypted and read
/// once, at the first use in a run; the track's cards unlock at 70, 140, 210 and 280 collected gems.
class GemMineCollectedGems {
public:
    static constexpr const char* CollectedGemsKey = "CollectedGems";
    static constexpr const char* CollectedRewardsKey = "CollectedRewards";
    static constexpr int GemsPerCard = 70;
    static constexpr int CardsPerSet = 4;

    /// After every change of the collected gems through AddCollectedGem or SubtractCollectedGem.
    static inline engine::Event<> OnCollectedGemsUpdate;

    /// After every AddCollectedReward.
    static inline engine::Event<> OnCollectedRewardsUpdate;

    GemMineCollectedGems() = delete;

    /// The setters change the count in memory only, without saving or telling anyone.
    static int CollectedGems();
    static void SetCollectedGems(int value);
    static int CollectedRewards();
    static void SetCollectedRewards(int value);

    /// Never below 0; saved and announced.
    static void AddCollectedGem(int amount);
    static void SubtractCollectedGem(int amount) { AddCollectedGem(-amount); }

    /// Saved and announced.
    static void AddCollectedReward(int amount);

    static bool CanUnlock(int index) { return CollectedGems() >= GetRequiredGems(index); }
    static int GetRequiredGems(int index) { return GemsPerCard * index + GemsPerCard; }

    /// The next threshold above the given count; the last one once all are reached.
    static int GetNextRequiredGems(int gemValue);

private:
    static void EnsureLoaded();

    static inline int collectedGems = 0;
    static inline int collectedRewards = 0;

    /// The run and the save folder that the counts were read from; another run reads them again.
    static inline const engine::World* loadedFor = nullptr;
    static inline std::string loadedFrom;
};

}
