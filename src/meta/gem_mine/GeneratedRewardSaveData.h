#pragma once

#include "engine/content/TypeBuilder.h"

namespace Taldorin::GemMine {

/// Where a card of the gem mine's reward track stands: short of its gems, open to claim, or claimed.
enum class RewardState { Locked = 0, UnLocked = 1, Collected = 2 };

/// One card of a track set as saved: which reward kind made it, what it gives with its bonus gold, and its state.
struct GeneratedRewardSaveData {
    std::string id;
    int ItemAmount = 0;
    int GoldAmount = 0;

    /// Orders the random cards of a set, the smallest first.
    float RewardPriority = 0;
    RewardState State = RewardState::Locked;

    static void Describe(engine::TypeBuilder<GeneratedRewardSaveData>& type);
};

}
