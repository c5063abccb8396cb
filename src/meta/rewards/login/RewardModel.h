#pragma once

#include "engine/content/TypeBuilder.h"

namespace Taldorin::GamerServices::DailyReward {

namespace Model {

/// What one day of the login reward gives.
enum class RewardType { Money = 0, Gold = 1, Ship1 = 2 };

}

/// The face that a day's card shows: not yet earned, claimed, or earned and waiting for its tap.
enum class RewardState { Locked = 0, Unlocked = 1, Current = 2 };

/// One day of the login reward as a designer writes it: its name, and an amount of cash or gold, or a vehicle.
struct RewardModel {
    std::string Name;
    int Amount = 0;
    std::string ShipName;
    Model::RewardType RewardType = Model::RewardType::Money;

    static void Describe(engine::TypeBuilder<RewardModel>& type);
};

}
