#pragma once

#include "core/types/GameEnums.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeBuilder.h"

/// One campaign mission: its texts, its rewards at each difficulty and how strong its enemies are. A negative reward
/// marks a difficulty that the mission does not offer.
class MissionDataObject : public engine::Asset {
public:
    /// How strong the enemies are at one difficulty, for the vehicle that the mission is balanced for and for those
    /// below and above it in the list of vehicles.
    struct Difficulty {
        DifficultyType Type = DifficultyType::Normal;
        float BaseDifficultyModifier = 0;
        int TargetShip = 0;
        float IncreasePerLowerShip = 0;
        float IncreasePerHigherShip = 0;
        /// The upgrade level of every slot of that vehicle that the strength is meant for.
        int TargetUpgrades = 0;

        static void Describe(engine::TypeBuilder<Difficulty>& type);
    };

    /// Not shown.
    std::string Title;

    /// Shown when the localisation terms below are empty.
    std::string SubTitle;
    std::string Description;

    int EasyMoneyReward = 0;
    int EasyGoldReward = 0;
    int MediumMoneyReward = 0;
    int MediumGoldReward = 0;
    int HardMoneyReward = 0;
    int HardGoldReward = 0;

    /// One for each difficulty, by its value.
    std::vector<Difficulty> DifficultyModifiers;
    std::string TitleLocalisationID;
    std::string DescriptionLocalisationID;

    static void Describe(engine::TypeBuilder<MissionDataObject>& type);

    /// 0 gives the easy rewards, 1 the medium ones and any other the hard ones.
    void GetReward(int difficulty, int& soft, int& hard) const;

    /// Both of its rewards are 0 or more.
    bool HasDifficulty(int difficulty) const;
};

/// One special mission, with the same figures.
class SpecialMissionDataObject : public MissionDataObject {};
