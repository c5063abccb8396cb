/*
 * Fills the briefing panel whenever it is enabled, from two lists that share one index per
 * mission. The static fields must be set before that, because OnEnabled reads them once. When
 * there is nothing to brief, the panel's children are hidden.
 */
#include "missions/MissionBriefing.h"

#include "core/data/DialogueData.h"
#include "core/data/MissionDataObjective.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/loading/LoadInScenes.h"
#include "missions/screens/ScreenTexts.h"

using namespace engine;

void MissionBriefing::Describe(TypeBuilder<MissionBriefing>& type) {
    type.Field("briefing", &MissionBriefing::briefing);
    type.Field("missionData", &MissionBriefing::missionData);
    type.Field("briefingText", &MissionBriefing::briefingText);
    type.Field("missionName", &MissionBriefing::missionName);
    type.Field("missionObjectives", &MissionBriefing::missionObjectives);
    type.Field("hint", &MissionBriefing::hint);
    type.Field("ForSpecialMissions", &MissionBriefing::ForSpecialMissions);
}

void MissionBriefing::OnEnabled() {
    // The way back to the menu is tested first, so the scene loader is not asked then.
    const bool briefs = !loadToMenu && LoadInScenes::Instance().isSpecialMission == ForSpecialMissions;
    ShowContent(briefs);
    if (!briefs)
        return;
    currentMission = staticCurrentMission;
    if (currentMission == 0) {
        LogWarning("missionNumber not set, start from the startupscene to set this");
        ShowContent(false);
        return;
    }
    // Missions count from 1 and the lists from 0, so mission 3 reads entry 2. A negative number
    // wraps to a huge index and fails the size checks below.
    const size_t index = static_cast<size_t>(currentMission - 1);
    if (index >= missionData.size() || index >= briefing.size() || !missionData[index] || !briefing[index]) {
        LogError("The briefing has no entry for mission {}", currentMission);
        ShowContent(false);
        return;
    }
    // Only the first dialogue line is shown; a dialogue without lines clears the label.
    const std::vector<DialogueData::DialogueInfo>& lines = briefing[index]->Dialogue.Dialogues;
    if (briefingText)
        briefingText->SetText(lines.empty() ? std::string() : ScreenTexts::Localised(lines.front().Text));
    if (missionName)
        missionName->SetText(ScreenTexts::Localised(missionData[index]->MissionName));
    std::string objectives;
    for (const std::string& objective : missionData[index]->Objectives)
        objectives += "- " + ScreenTexts::Localised(objective) + "\n";
    if (missionObjectives)
        missionObjectives->SetText(objectives);
    // Comes after ShowContent, which would switch the hint on again if it is one of the panel's
    // children.
    if (hint)
        hint->SetActive(false);
}

// Switches the children and leaves the owner itself active.
void MissionBriefing::ShowContent(bool shown) {
    for (SceneObject* child : GetOwner().Children())
        child->SetActive(shown);
}
