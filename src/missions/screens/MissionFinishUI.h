#pragma once

#include "core/types/MissionData.h"
#include "engine/scene/Component.h"

#include <optional>

/// The result screen of a mission, as the end of a battle fills it: it keeps the mission's record, reckons and shows
/// the outcome through `SetEndScreenResult`, and stops time. Which outcome it shows is its `FailType`.
class MissionFinishUI : public engine::Component {
public:
    enum class eFailType { Failed, Complete };

    eFailType FailType = eFailType::Failed;
    /// Seconds per bar of the reckoning.
    float Speed = 1;

    static void Describe(engine::TypeBuilder<MissionFinishUI>& type);

    void ShowMissionFinishScreen(const MissionData& record);
    void ShowSpecialMissionFinishScreen(const MissionData& record);

    const std::optional<MissionData>& ShownMission() const { return _missionData; }
    const std::optional<MissionData>& ShownSpecialMission() const { return _specialMissionData; }

protected:
    /// Reckons, shows and credits the outcome.
    virtual void SetEndScreenResult() {}
    /// The extra reward of a watched video.
    virtual void RewardVideoComplete() {}

    std::optional<MissionData> _missionData;
    std::optional<MissionData> _specialMissionData;
};
