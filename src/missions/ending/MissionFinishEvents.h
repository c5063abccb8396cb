#pragma once

#include "core/types/MissionData.h"
#include "engine/scene/Component.h"

#include <optional>

/// The sequence at the end of a mission: objects switched on and off when it is won or lost, and again when the
/// victory or defeat animation has played, when the result screens among them are filled with the mission's record.
class MissionFinishEvents : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    Objects enableOnMissionComplete;
    Objects disableOnMissionComplete;
    Objects enableOnSpecialMissionComplete;
    Objects disableOnSpecialMissionComplete;
    Objects enableOnMissionFail;
    Objects disableOnMissionFail;
    Objects enableAfterMissionCompleteAnimation;
    Objects disableAfterMissionCompleteAnimation;
    Objects enableAfterMissionFailAnimation;
    Objects disableAfterMissionFailAnimation;

    static void Describe(engine::TypeBuilder<MissionFinishEvents>& type);

    /// Called by the animations as they end.
    void MissionCompleteAnimationFinished();
    void MissionFailAnimationFinished();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void MissionEvents_OnMissionComplete();
    void MissionEvents_OnSpecialMissionComplete();
    void MissionEvents_OnMissionFail();
    void MissionEvents_OnRegisterMissionData(const MissionData& record) { _missionData = record; }
    void MissionEvents_OnRegisterSpecialMissionData(const MissionData& record) { _specialMissionData = record; }
    void EventManager_OnMissionComplete();
    void EventManager_OnMissionFail();
    /// Fills the result screen on the object, if it has one, with the record that the mission registered.
    void FillResultScreen(engine::SceneObject& object);

    std::optional<MissionData> _missionData;
    std::optional<MissionData> _specialMissionData;
};
