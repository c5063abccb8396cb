#pragma once

#include "engine/scene/Component.h"

/// The screen at the end of a campaign, a special mission series or a daily mission, with the ways on: the menu,
/// the campaign again at the next difficulty, or the mission list.
class DifficultyFinished : public engine::Component {
public:
    engine::Ref<engine::SceneObject> GameCompletedScreen;
    engine::Ref<engine::SceneObject> SpecialCompletedScreen;
    engine::Ref<engine::SceneObject> DailyCompleteScreen;
    engine::Ref<engine::SceneObject> HigherDifficultyAvailable;
    engine::Ref<engine::SceneObject> CompletedHighestDifficulty;

    static void Describe(engine::TypeBuilder<DifficultyFinished>& type);

    void LoadMainMenu();
    void LoadNewDifficulty();
    void LoadMissions();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void EventManager_OnDifficultyCompleted();
};
