#pragma once

#include <cstdint>
#include <string>

/// What winning at one difficulty pays.
struct MissionReward {
    int SoftCurrencyReward = 0;
    int HardCurrencyReward = 0;
};

/// What a campaign or special mission tells the result screen about itself.
struct MissionData {
    std::string MissionTitle;
    std::string MissionDescription;
    std::uint32_t MissionNumber = 0;
    MissionReward EasyReward;
    MissionReward NormalReward;
    MissionReward HardReward;

    /// The reward of a DifficultyType's value; nothing for any other.
    MissionReward GetDifficultyReward(int difficulty) const {
        switch (difficulty) {
        case 0: return EasyReward;
        case 1: return NormalReward;
        case 2: return HardReward;
        default: return {};
        }
    }
};
