/*
 * Drives a mission from its first frame to its end. BeginMission registers the record, builds the
 * global objective and starts the first objective; each objective then reports back through two
 * callbacks, which either move the index on or fail the mission. The index is the main state: from
 * 0 it rises to the number of objectives, and reaching that number means victory. Outside events
 * can also fail or complete the mission, and the difficulty request is answered from the mission's
 * data.
 */
#include "missions/Mission.h"

#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"
#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"
#include "missions/BattleDifficulty.h"

#include <cmath>

using namespace engine;

namespace {

/// The enemies are never made weaker than this.
constexpr float LeastDifficultyModifier = 0.5f;

std::string LocalisedOr(const std::string& term, const std::string& fallback) {
    return term.empty() ? fallback : Translate(term);
}

}

void Mission::Describe(TypeBuilder<Mission>& type) {
    type.Field("Data", &Mission::Data);
    type.Field("MissionNumber", &Mission::MissionNumber);
    type.Field("Objectives", &Mission::Objectives);
    type.Field("GlobalConditions", &Mission::GlobalConditions);
}

// The index equals the number of objectives after the last success, so the range check then gives
// null.
MissionObjective* Mission::CurrentMissionObjective() {
    return currentObjectiveIndex >= 0 && currentObjectiveIndex < TotalObjectives()
               ? &Objectives[static_cast<size_t>(currentObjectiveIndex)]
               : nullptr;
}

void Mission::OnWake() {
    if (Objectives.empty())
        LogError("A mission needs at least one objective");
}

// Each listener added here has its match in OnDisabled; a new one needs both, or it stays
// registered after the mission is disabled.
void Mission::OnEnabled() {
    EventManager::OnPlayerKilled.Add(this, &Mission::EventManager_OnPlayerKilled);
    MissionEvents::OnExternalFailMission.Add(this, &Mission::MissionEvents_OnExternalFailMission);
    MissionEvents::OnExternalCompleteMission.Add(this, &Mission::MissionEvents_OnExternalCompleteMission);
    EventManager::OnRequestDifficulty.Add(this, &Mission::EventManager_OnRequestDifficulty);
}

void Mission::OnDisabled() {
    EventManager::OnPlayerKilled.Remove(this, &Mission::EventManager_OnPlayerKilled);
    MissionEvents::OnExternalFailMission.Remove(this, &Mission::MissionEvents_OnExternalFailMission);
    MissionEvents::OnExternalCompleteMission.Remove(this, &Mission::MissionEvents_OnExternalCompleteMission);
    EventManager::OnRequestDifficulty.Remove(this, &Mission::EventManager_OnRequestDifficulty);
}

void Mission::OnFirstFrame() {
    BeginMission();
}

void Mission::BeginMission() {
    // A second call would register the record again and set the index back to the first objective.
    if (begun)
        return;
    begun = true;
    MissionData record;
    if (Data) {
        record.MissionTitle = LocalisedOr(Data->TitleLocalisationID, Data->SubTitle);
        record.MissionDescription = LocalisedOr(Data->DescriptionLocalisationID, Data->Description);
        record.EasyReward = {Data->EasyMoneyReward, Data->EasyGoldReward};
        record.NormalReward = {Data->MediumMoneyReward, Data->MediumGoldReward};
        record.HardReward = {Data->HardMoneyReward, Data->HardGoldReward};
    } else {
        // The mission still runs without data; its record keeps the default texts and rewards.
        LogError("A mission has no data");
    }
    // Clamped before the cast, since -1 would otherwise become 4294967295.
    record.MissionNumber = static_cast<std::uint32_t>(std::max(MissionNumber, 0));
    RegisterData(record);

    currentObjectiveIndex = 0;
    // Built before any objective starts, because StartObjective hands a reference to it to each
    // objective's Begin.
    globalObjective = std::make_unique<GlobalMissionObjective>(GlobalConditions);
    globalObjective->Begin();
    if (!Objectives.empty())
        StartObjective();
    // An objective decided while it began may already have ended the mission.
    if (currentObjectiveIndex < TotalObjectives())
        active = true;
    MissionEvents::MissionBegin();
}

void Mission::RegisterData(const MissionData& record) {
    MissionEvents::RegisterMissionData(record);
}

void Mission::RaiseCompletion() {
    MissionEvents::MissionComplete();
}

// Needs a current objective, as the pointer is not checked. The callbacks are set before Begin, so
// an objective decided during Begin can already report; its success then starts the next one from
// inside this call.
void Mission::StartObjective() {
    MissionObjective& objective = *CurrentMissionObjective();
    objective.ObjectiveSuccess = [this] { ObjectiveSucceeded(); };
    objective.ObjectiveFail = [this] { FailMission(); };
    objective.Begin(*globalObjective);
}

void Mission::DetachObjective() {
    if (MissionObjective* objective = CurrentMissionObjective()) {
        objective->ObjectiveSuccess = nullptr;
        objective->ObjectiveFail = nullptr;
    }
}

void Mission::OnFrame() {
    if (!active)
        return;
    if (MissionObjective* objective = CurrentMissionObjective())
        objective->UpdateObjective(DeltaTime());
    // Checks `active` again because the objective's update may just have ended the mission.
    if (active && globalObjective)
        globalObjective->UpdateObjective(DeltaTime());
}

// Detaches first, while the index still points at the finished objective. With three objectives,
// the first success moves the index from 0 to 1, logs "OBJECTIVE 1 COMPLETE" and starts the
// second; the third moves it to 3 and completes the mission.
void Mission::ObjectiveSucceeded() {
    DetachObjective();
    ++currentObjectiveIndex;
    if (currentObjectiveIndex < TotalObjectives()) {
        LogInfo("OBJECTIVE {} COMPLETE", currentObjectiveIndex);
        MissionEvents::ObjectiveComplete();
        StartObjective();
        return;
    }
    LogInfo("{}", CompletionLine());
    active = false;
    RaiseCompletion();
}

void Mission::FailMission() {
    // Once the last objective is done, a late player death can no longer turn the victory into a
    // defeat.
    if (begun && currentObjectiveIndex >= TotalObjectives())
        return;
    DetachObjective();
    LogInfo("MISSION FAIL");
    MissionEvents::MissionFail();
    active = false;
}

void Mission::MissionEvents_OnExternalCompleteMission() {
    // Each remaining objective is begun and at once completed.
    while (active && currentObjectiveIndex < TotalObjectives()) {
        CurrentMissionObjective()->StopAll();
        // Moves the index on and starts the next objective; after the last one it clears `active`,
        // which ends the loop.
        ObjectiveSucceeded();
    }
}

void Mission::OnDestroyed() {
    for (MissionObjective& objective : Objectives)
        objective.StopAll();
    if (globalObjective)
        globalObjective->StopAll();
    globalObjective.reset();
}

// Adds the difficulty's base modifier and a step for each ship between the player's and the
// target. With a base of 0.2, a target of 5, a current ship of 3 and 0.1 per lower ship, delta is
// -2 and the factor 1 + 0.2 + 0.2 = 1.4. A sum of 0.3 is raised to 0.5.
float Mission::GetDifficultyModifier() const {
    const int difficulty = BattleDifficulty();
    // Without data, or with a difficulty outside the list, the enemies keep their normal strength.
    if (!Data || difficulty < 0 || static_cast<size_t>(difficulty) >= Data->DifficultyModifiers.size())
        return 1.0f;
    const MissionDataObject::Difficulty& modifier = Data->DifficultyModifiers[static_cast<size_t>(difficulty)];
    const auto account = Account::UnSafeInstance();
    const int delta = (account ? account->CurrentShipIndex() : 0) - modifier.TargetShip;
    const float extra = delta < 0 ? modifier.IncreasePerLowerShip * static_cast<float>(-delta)
                                  : modifier.IncreasePerHigherShip * static_cast<float>(delta);
    return std::max(1.0f + modifier.BaseDifficultyModifier + extra, LeastDifficultyModifier);
}
