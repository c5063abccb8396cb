#pragma once

#include "engine/content/TypeBuilder.h"

namespace Taldorin::DailyReward {

/// Where a card of the reward calendar stands: waiting for its day, open to claim, or claimed.
enum class RewardState { None = 0, Locked = 1, UnLocked = 2, Collected = 3 };

/// One card of a calendar set as saved: which reward made it, what it gives, and its state.
struct GeneratedRewardSaveData {
    std::string id;
    int ItemAmount = 0;
    float RewardPriority = 0;
    RewardState State = RewardState::Locked;

    static void Describe(engine::TypeBuilder<GeneratedRewardSaveData>& type);
};

}
