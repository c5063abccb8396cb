#pragma once

#include <string>

/// Gives the player a vehicle as a reward: its record is saved fully upgraded and unlocked, keeping the skin, flag and
/// special gun that were fitted to it, and committed at once; the garage, when it is up, takes it over.
class RewardVehicle {
public:
    RewardVehicle() = delete;

    static void Grant(const std::string& shipId);
};
