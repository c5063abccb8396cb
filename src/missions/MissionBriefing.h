#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}
class DialogueData;
class MissionDataObjective;

/// The briefing panel on the loading screen of a battle: the mission's name, the first words of its briefing and the
/// list of its objectives. The scene loader tells it, before a battle's scenes load, which mission it briefs and
/// whether the load leads back to the menu instead, when the panel stays empty.
class MissionBriefing : public engine::Component {
public:
    static inline bool loadToMenu = false;
    static inline int staticCurrentMission = 0;

    /// By mission, from the first.
    std::vector<engine::Ref<DialogueData>> briefing;
    std::vector<engine::Ref<MissionDataObjective>> missionData;
    engine::Ref<engine::Label> briefingText;
    engine::Ref<engine::Label> missionName;
    engine::Ref<engine::Label> missionObjectives;
    engine::Ref<engine::SceneObject> hint;
    int currentMission = 0;

    /// Special missions have a panel of their own, which briefs only them.
    bool ForSpecialMissions = false;

    static void Describe(engine::TypeBuilder<MissionBriefing>& type);

    /// For a mission started from elsewhere than the mission screen.
    static void SetMissionLevel(int level) {
        loadToMenu = false;
        staticCurrentMission = level;
    }

protected:
    void OnEnabled() override;

private:
    void ShowContent(bool shown);
};
