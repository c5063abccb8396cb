#pragma once

#include "core/base/Singleton.h"
#include "engine/scene/Scenes.h"

/// Moves the game between the menu scene and a battle, which is a set of scenes loaded together behind the loading
/// screen: the campaign's terrain, the shared battle scenes, the end animations and the mission's own scene. Holds
/// what the battle is: campaign, mission, special mission, difficulty and whether it is a daily mission.
class LoadInScenes : public Taldorin::Singleton<LoadInScenes> {
public:
    /// Raised when the player starts a loaded battle.
    static inline engine::Event<> OnDoneHandler;

    int Difficulty = 0;
    bool isSpecialMission = false;
    /// The campaign whose land each special mission is fought on, by the mission's number from 1.
    std::vector<int> SpecialMissionCampaigns;
    bool isDailyMission = false;
    int dailyMissionNumber = 0;
    bool CanStartGame = false;
    bool ShowMissionScreen = false;
    bool ShowAdvertisement = true;
    std::vector<std::shared_ptr<engine::SceneRequest>> asyncOperators;

    static void Describe(engine::TypeBuilder<LoadInScenes>& type);

    int CurrentCampaign() const { return currentCampaign; }
    void SetCurrentCampaign(int value) { currentCampaign = value; }
    int CurrentMission() const { return currentMission; }
    void SetCurrentMission(int value) { currentMission = value; }
    int CurrentSpecialMission() const { return currentSpecialMission; }
    void SetCurrentSpecialMission(int value) { currentSpecialMission = value; }

    /// The campaign, 1 to 7, that a mission number belongs to.
    static int GetCampaign(int mission);

    /// The terrain scene of a campaign.
    static std::string GetCampaignName(int campaign);

    void StartScenes();
    void StartScenesSpecial();

    /// The current mission's battle as a daily mission. It is marked as one before any of its scenes wakes.
    void StartScenesDaily();
    void LoadEndless();
    void ReloadAnimationScenes();
    void StartGame();

    void UnloadBaseScenes();
    void UnloadEndless();
    void UnloadMissionScenes(int mission, int campaign, bool forceUnload);

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// The terrain scene that a mission number lies on.
    static std::string TerrainOfMission(int mission);

    void LoadScenes();
    void LoadScenesSpecial();
    /// Takes the special mission's own land, whatever campaign was played last.
    void TakeSpecialMissionCampaign();

    /// The campaign's terrain unless it is there, the shared battle scenes and the mission's own.
    void LoadBattle(std::string missionScene, int briefedMission);
    void Queue(std::string scene, engine::LoadMode mode);
    void UnloadIfLoaded(std::string_view scene);
    void SetTimeScale(float scale);
    engine::Routine ProcessSceneLoading();
    engine::Routine RestoreTimeScaleSoon();

    void EventManager_OnSetCampaign(int campaign);
    void EventManager_OnSetMission(int mission);
    void EventManager_OnSetSpecialMission(int mission);
    void EventManager_OnSetDifficulty(int difficulty);
    void EventManager_OnLoadNextMission();
    void EventManager_OnLoadNextSpecialMission();
    void EventManager_OnRestartMission();
    void EventManager_OnRestartEndless();
    void EventManager_OnLoadMenu();

    int currentCampaign = 1;
    int currentMission = 1;
    int currentSpecialMission = 0;
};
