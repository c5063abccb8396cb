#include "missions/screens/MissionFinishUI.h"

void MissionFinishUI::Describe(engine::TypeBuilder<MissionFinishUI>& type) {
    type.Field("FailType", &MissionFinishUI::FailType);
    type.Field("Speed", &MissionFinishUI::Speed);
}

void MissionFinishUI::ShowMissionFinishScreen(const MissionData& record) {
    _missionData = record;
    SetEndScreenResult();
    GetClock().SetScale(0);
}

void MissionFinishUI::ShowSpecialMissionFinishScreen(const MissionData& record) {
    _specialMissionData = record;
    SetEndScreenResult();
    GetClock().SetScale(0);
}
