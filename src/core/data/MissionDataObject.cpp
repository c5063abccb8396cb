/*
 * Describes a mission's fields to the type builder and picks its rewards by difficulty.
 * Availability is not stored as a flag: it is read from the sign of the same rewards, so both
 * questions go through one selection and cannot disagree.
 */
#include "core/data/MissionDataObject.h"

using namespace engine;

void MissionDataObject::Difficulty::Describe(TypeBuilder<Difficulty>& type) {
    type.Field("Type", &Difficulty::Type);
    type.Field("BaseDifficultyModifier", &Difficulty::BaseDifficultyModifier);
    type.Field("TargetShip", &Difficulty::TargetShip);
    type.Field("IncreasePerLowerShip", &Difficulty::IncreasePerLowerShip);
    type.Field("IncreasePerHigherShip", &Difficulty::IncreasePerHigherShip);
    type.Field("TargetUpgrades", &Difficulty::TargetUpgrades);
}

void MissionDataObject::Describe(TypeBuilder<MissionDataObject>& type) {
    type.Field("Title", &MissionDataObject::Title);
    type.Field("SubTitle", &MissionDataObject::SubTitle);
    type.Field("Description", &MissionDataObject::Description);
    type.Field("EasyMoneyReward", &MissionDataObject::EasyMoneyReward);
    type.Field("EasyGoldReward", &MissionDataObject::EasyGoldReward);
    type.Field("MediumMoneyReward", &MissionDataObject::MediumMoneyReward);
    type.Field("MediumGoldReward", &MissionDataObject::MediumGoldReward);
    type.Field("HardMoneyReward", &MissionDataObject::HardMoneyReward);
    type.Field("HardGoldReward", &MissionDataObject::HardGoldReward);
    type.Field("DifficultyModifiers", &MissionDataObject::DifficultyModifiers);
    type.Field("TitleLocalisationID", &MissionDataObject::TitleLocalisationID);
    type.Field("DescriptionLocalisationID", &MissionDataObject::DescriptionLocalisationID);
}

// Both outputs are written on every path, so callers need not set them first. Values outside 0 and
// 1, negative ones included, fall to the hard pair.
void MissionDataObject::GetReward(int difficulty, int& soft, int& hard) const {
    switch (difficulty) {
    case 0:
        soft = EasyMoneyReward;
        hard = EasyGoldReward;
        break;
    case 1:
        soft = MediumMoneyReward;
        hard = MediumGoldReward;
        break;
    default: soft = HardMoneyReward; hard = HardGoldReward;
    }
}

// One negative reward is enough to rule the difficulty out: 500 soft with -1 hard gives false,
// while 0 with 0 still counts as offered. A number such as 7 is judged by the hard rewards.
bool MissionDataObject::HasDifficulty(int difficulty) const {
    int soft = 0;
    int hard = 0;
    GetReward(difficulty, soft, hard);
    return soft >= 0 && hard >= 0;
}
