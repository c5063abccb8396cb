/*
 * Holds the two gem-mine counters in static memory, backed by SecurePlayerPrefs. Every accessor
 * calls EnsureLoaded first, so no explicit start-up call is needed. The Add methods update memory,
 * then save, then raise their event, so listeners already read the new count.
 */
#include "meta/gem_mine/GemMineCollectedGems.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <algorithm>

using namespace engine;

namespace Taldorin::GemMine {

namespace {

int ReadCount(const char* key) {
    const int value = SecurePlayerPrefs::GetInt(key, 0);
    // A negative count is also overwritten in the save, so the error is not logged again at the
    // next load.
    if (value >= 0)
        return value;
    LogError("The saved gem-mine count '{}' of {} is impossible and counts as 0", key, value);
    SecurePlayerPrefs::SetInt(key, 0);
    return 0;
}

}

void GemMineCollectedGems::EnsureLoaded() {
    World& world = World::Current();
    std::string save = world.GetEnvironment().dataFolder.string();
    // A change of either world or folder causes a new read, which drops values set in memory but
    // not saved.
    if (loadedFor == &world && loadedFrom == save)
        return;
    loadedFor = &world;
    loadedFrom = std::move(save);
    collectedGems = ReadCount(CollectedGemsKey);
    collectedRewards = ReadCount(CollectedRewardsKey);
}

int GemMineCollectedGems::CollectedGems() {
    EnsureLoaded();
    return collectedGems;
}

void GemMineCollectedGems::SetCollectedGems(int value) {
    EnsureLoaded();
    collectedGems = value;
}

int GemMineCollectedGems::CollectedRewards() {
    EnsureLoaded();
    return collectedRewards;
}

void GemMineCollectedGems::SetCollectedRewards(int value) {
    EnsureLoaded();
    collectedRewards = value;
}

void GemMineCollectedGems::AddCollectedGem(int amount) {
    EnsureLoaded();
    // Taking 70 from 30 gives 0, not -40.
    collectedGems = std::max(collectedGems + amount, 0);
    SecurePlayerPrefs::SetInt(CollectedGemsKey, collectedGems);
    OnCollectedGemsUpdate.Raise();
}

void GemMineCollectedGems::AddCollectedReward(int amount) {
    EnsureLoaded();
    collectedRewards += amount;
    SecurePlayerPrefs::SetInt(CollectedRewardsKey, collectedRewards);
    OnCollectedRewardsUpdate.Raise();
}

int GemMineCollectedGems::GetNextRequiredGems(int gemValue) {
    // The comparison is strict: 69 gives 70, but 70 already gives 140. From 280 on, no card
    // matches and the result stays 280.
    for (int card = 0; card < CardsPerSet; ++card)
        if (GetRequiredGems(card) > gemValue)
            return GetRequiredGems(card);
    return GetRequiredGems(CardsPerSet - 1);
}

}
