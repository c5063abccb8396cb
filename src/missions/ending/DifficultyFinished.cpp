/*
 * Reacts to the completion event by showing the panel that fits the kind of mission just played,
 * as told by the shared loader. The buttons' methods then lead on by changing the loader's state
 * or raising requests through the event manager. The event is heard only while the component is
 * enabled.
 */
#include "missions/ending/DifficultyFinished.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "flow/loading/LoadInScenes.h"

namespace {

constexpr int HighestDifficulty = 2;
/// A campaign played again at a harder difficulty starts at this mission.
constexpr int FirstMissionOfNewDifficulty = 3;

// A panel left unset is skipped, so a scene need not supply them all.
void Show(const engine::Ref<engine::SceneObject>& panel) {
    if (panel)
        panel->SetActive(true);
}

}

void DifficultyFinished::Describe(engine::TypeBuilder<DifficultyFinished>& type) {
    type.Field("GameCompletedScreen", &DifficultyFinished::GameCompletedScreen);
    type.Field("SpecialCompletedScreen", &DifficultyFinished::SpecialCompletedScreen);
    type.Field("DailyCompleteScreen", &DifficultyFinished::DailyCompleteScreen);
    type.Field("HigherDifficultyAvailable", &DifficultyFinished::HigherDifficultyAvailable);
    type.Field("CompletedHighestDifficulty", &DifficultyFinished::CompletedHighestDifficulty);
    type.Method("LoadMainMenu", &DifficultyFinished::LoadMainMenu);
    type.Method("LoadNewDifficulty", &DifficultyFinished::LoadNewDifficulty);
    type.Method("LoadMissions", &DifficultyFinished::LoadMissions);
}

void DifficultyFinished::OnEnabled() {
    EventManager::OnDifficultyCompleted.Add(this, &DifficultyFinished::EventManager_OnDifficultyCompleted);
}

void DifficultyFinished::OnDisabled() {
    EventManager::OnDifficultyCompleted.Remove(this, &DifficultyFinished::EventManager_OnDifficultyCompleted);
}

void DifficultyFinished::EventManager_OnDifficultyCompleted() {
    const LoadInScenes& loader = LoadInScenes::Instance();
    // The special flag is tested first and wins if both are set; a campaign is what remains when
    // neither is.
    if (loader.isSpecialMission) {
        Show(SpecialCompletedScreen);
    } else if (loader.isDailyMission) {
        Show(DailyCompleteScreen);
    } else {
        Show(GameCompletedScreen);
        // Finishing at difficulty 1 offers the harder one, while finishing at 2 shows that none is
        // left.
        Show(loader.Difficulty < HighestDifficulty ? HigherDifficultyAvailable : CompletedHighestDifficulty);
    }
}

void DifficultyFinished::LoadMainMenu() {
    EventManager::LoadMenu();
}

void DifficultyFinished::LoadNewDifficulty() {
    // The cap turns 0 into 1 and 1 into 2 and leaves 2 as it is. Difficulty and mission are both
    // set before the load is asked for.
    EventManager::SetDifficulty(std::min(LoadInScenes::Instance().Difficulty + 1, HighestDifficulty));
    EventManager::SetMission(FirstMissionOfNewDifficulty);
    EventManager::LoadNextMission();
}

void DifficultyFinished::LoadMissions() {
    // Set before the menu is asked for, so that the request is already in place when it loads.
    LoadInScenes::Instance().ShowMissionScreen = true;
    EventManager::LoadMenu();
}
