/*
 * Queues scene requests into asyncOperators and lets one routine, ProcessSceneLoading, wait for
 * them behind the loading screen. Work starts either from direct calls such as StartScenes and
 * LoadEndless or from the events that OnEnabled subscribes to. The setter events store the choice
 * for a later start; the next, restart and menu events unload the old scenes before they queue the
 * new set. When the list has run empty, the routine sets CanStartGame and hands over to
 * LoadingScreen, which calls back StartGame once play may begin.
 */
#include "flow/loading/LoadInScenes.h"

#include "core/events/EventManager.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/tween/Tweens.h"
#include "flow/loading/LoadingScreen.h"
#include "missions/MissionBriefing.h"

using namespace engine;

namespace {

constexpr const char* MenuScene = "GUI";
constexpr const char* EndlessTerrain = "CampaignBulge";
// The shared scenes of both modes together, so that UnloadBaseScenes serves a mission as well as
// the endless mode; the ones that are not loaded are skipped.
constexpr std::array BaseScenes{"Essentials", "VictoryAnimation", "DefeatAnimation", "EndlessClearAnimation",
                                "EndlessFailAnimation"};

/// Some late steps set the time scale back while the loading screen still shows; this catches them.
constexpr double TimeScaleRecheck = 0.5;

std::string MissionScene(int mission) {
    return fmt::format("Mission{}", mission);
}

std::string SpecialMissionScene(int mission) {
    return fmt::format("SpecialMission{}", mission);
}

}

void LoadInScenes::Describe(TypeBuilder<LoadInScenes>& type) {
    type.Field("Difficulty", &LoadInScenes::Difficulty);
    type.Field("isSpecialMission", &LoadInScenes::isSpecialMission);
    type.Field("isDailyMission", &LoadInScenes::isDailyMission);
    type.Field("SpecialMissionCampaigns", &LoadInScenes::SpecialMissionCampaigns);
    type.Field("dailyMissionNumber", &LoadInScenes::dailyMissionNumber);
    type.Field("ShowMissionScreen", &LoadInScenes::ShowMissionScreen);
    type.Method("StartScenes", &LoadInScenes::StartScenes);
    type.Method("StartScenesSpecial", &LoadInScenes::StartScenesSpecial);
    type.Method("LoadEndless", &LoadInScenes::LoadEndless);
    type.Method("ReloadAnimationScenes", &LoadInScenes::ReloadAnimationScenes);
    type.Method("StartGame", &LoadInScenes::StartGame);
}

// The tests depend on their order, since each takes what the ones above let through. Missions 4 to
// 10 give 2, 11 to 17 give 3, 18 to 24 give 4, 25 to 28 give 5 and 29 to 35 give 6. Mission 17
// fails the first two tests, passes the third and gives 3. Zero and negative numbers end in
// campaign 1, and numbers above 35 in campaign 7.
int LoadInScenes::GetCampaign(int mission) {
    if (mission < 4)
        return 1;
    if (mission <= 10)
        return 2;
    if (mission < 18)
        return 3;
    if (mission < 25)
        return 4;
    if (mission <= 28)
        return 5;
    return mission <= 35 ? 6 : 7;
}

// Campaigns other than 6 and 7 share one terrain, so going from mission 10 to 11 changes the
// campaign but not the land.
std::string LoadInScenes::GetCampaignName(int campaign) {
    return campaign == 6 ? "CampaignBulge" : campaign == 7 ? "CampaignBaltics" : "Level_Scene";
}

// The limits 28 and 35 have to match the ends of campaigns 5 and 6 in GetCampaign. If they drift
// apart, a mission's terrain is loaded under one name and unloaded under another.
std::string LoadInScenes::TerrainOfMission(int mission) {
    return mission <= 28 ? "Level_Scene" : mission <= 35 ? "CampaignBulge" : "CampaignBaltics";
}

void LoadInScenes::OnWake() {
    Singleton::OnWake();
    currentCampaign = 1;
    currentMission = 1;
}

// A handler added here needs its counterpart in OnDisabled, or it stays subscribed while the
// component is off.
void LoadInScenes::OnEnabled() {
    EventManager::OnSetCampaign.Add(this, &LoadInScenes::EventManager_OnSetCampaign);
    EventManager::OnSetMission.Add(this, &LoadInScenes::EventManager_OnSetMission);
    EventManager::OnSetSpecialMission.Add(this, &LoadInScenes::EventManager_OnSetSpecialMission);
    EventManager::OnSetDifficulty.Add(this, &LoadInScenes::EventManager_OnSetDifficulty);
    EventManager::OnLoadNextMission.Add(this, &LoadInScenes::EventManager_OnLoadNextMission);
    EventManager::OnLoadNextSpecialMission.Add(this, &LoadInScenes::EventManager_OnLoadNextSpecialMission);
    EventManager::OnRestartMission.Add(this, &LoadInScenes::EventManager_OnRestartMission);
    EventManager::OnRestartEndless.Add(this, &LoadInScenes::EventManager_OnRestartEndless);
    EventManager::OnLoadMenu.Add(this, &LoadInScenes::EventManager_OnLoadMenu);
    // Until a load has finished, LoadingScreen::StartGame must not reach the loader's StartGame.
    CanStartGame = false;
}

void LoadInScenes::OnDisabled() {
    EventManager::OnSetCampaign.Remove(this, &LoadInScenes::EventManager_OnSetCampaign);
    EventManager::OnSetMission.Remove(this, &LoadInScenes::EventManager_OnSetMission);
    EventManager::OnSetSpecialMission.Remove(this, &LoadInScenes::EventManager_OnSetSpecialMission);
    EventManager::OnSetDifficulty.Remove(this, &LoadInScenes::EventManager_OnSetDifficulty);
    EventManager::OnLoadNextMission.Remove(this, &LoadInScenes::EventManager_OnLoadNextMission);
    EventManager::OnLoadNextSpecialMission.Remove(this, &LoadInScenes::EventManager_OnLoadNextSpecialMission);
    EventManager::OnRestartMission.Remove(this, &LoadInScenes::EventManager_OnRestartMission);
    EventManager::OnRestartEndless.Remove(this, &LoadInScenes::EventManager_OnRestartEndless);
    EventManager::OnLoadMenu.Remove(this, &LoadInScenes::EventManager_OnLoadMenu);
}

void LoadInScenes::StartScenes() {
    // A campaign mission chosen after a special or daily one must not be loaded or recorded as one of those.
    isSpecialMission = false;
    isDailyMission = false;
    // Worked out from the mission anew, so a campaign set earlier by event or setter does not
    // decide the terrain here.
    currentCampaign = GetCampaign(currentMission);
    LoadScenes();
}

void LoadInScenes::StartScenesSpecial() {
    isSpecialMission = true;
    isDailyMission = false;
    LoadScenesSpecial();
}

void LoadInScenes::StartScenesDaily() {
    isSpecialMission = false;
    isDailyMission = true;
    currentCampaign = GetCampaign(currentMission);
    LoadScenes();
}

void LoadInScenes::LoadScenes() {
    LogInfo("Current mission is: {}", currentMission);
    LogInfo("Current campaign is: {}", currentCampaign);
    LoadBattle(isSpecialMission ? SpecialMissionScene(currentSpecialMission) : MissionScene(currentMission),
               currentMission);
}

void LoadInScenes::TakeSpecialMissionCampaign() {
    // Numbers start at 1 and the list at 0, so special mission 3 reads entry 2. Number 0 wraps to
    // a huge index, which the test for at least 1 keeps from being used. Without an entry the
    // campaign stays as it was.
    const auto index = static_cast<size_t>(currentSpecialMission - 1);
    if (currentSpecialMission >= 1 && index < SpecialMissionCampaigns.size())
        currentCampaign = SpecialMissionCampaigns[index];
    else
        LogWarning("Special mission {} names no campaign; it is fought on campaign {}'s land", currentSpecialMission,
                   currentCampaign);
}

void LoadInScenes::LoadScenesSpecial() {
    TakeSpecialMissionCampaign();
    LogInfo("Current special mission is: {}", currentSpecialMission);
    const std::string scene = SpecialMissionScene(currentSpecialMission);
    LogInfo("{}", scene);
    LoadBattle(scene, currentSpecialMission);
}

void LoadInScenes::LoadBattle(std::string missionScene, int briefedMission) {
    Tweens::StopAll(GetWorld());
    // The waiting routine watches this list, so requests left from an earlier load would hold up
    // the new one.
    asyncOperators.clear();
    MissionBriefing::loadToMenu = false;
    MissionBriefing::staticCurrentMission = briefedMission;

    const std::string terrain = GetCampaignName(currentCampaign);
    // A terrain that is already loaded is kept, and then no Single load takes place. That is why
    // the restart and next-mission handlers unload the old mission and shared scenes themselves
    // before they come here.
    if (!GetWorld().GetScenes().IsLoaded(terrain))
        Queue(terrain, LoadMode::Single);
    for (const char* shared : {"Essentials", "VictoryAnimation", "DefeatAnimation"})
        Queue(shared, LoadMode::Additive);
    Queue(std::move(missionScene), LoadMode::Additive);
    StartRoutine(ProcessSceneLoading());
}

void LoadInScenes::LoadEndless() {
    // The endless mode has no briefing.
    MissionBriefing::SetMissionLevel(0);
    isSpecialMission = false;
    isDailyMission = false;
    Tweens::StopAll(GetWorld());
    asyncOperators.clear();
    // Unlike LoadBattle, this asks for the terrain even when it is already loaded.
    Queue(EndlessTerrain, LoadMode::Single);
    for (const char* scene : {"Essentials", "EndlessClearAnimation", "EndlessFailAnimation", "Endless"})
        Queue(scene, LoadMode::Additive);
    StartRoutine(ProcessSceneLoading());
}

void LoadInScenes::ReloadAnimationScenes() {
    asyncOperators.clear();
    // The old copies are unloaded before new ones are queued. The battle's other scenes are left
    // alone, yet the loading screen shows and LoadingReady follows as after a full load.
    UnloadIfLoaded("EndlessClearAnimation");
    UnloadIfLoaded("EndlessFailAnimation");
    Queue("EndlessClearAnimation", LoadMode::Additive);
    Queue("EndlessFailAnimation", LoadMode::Additive);
    StartRoutine(ProcessSceneLoading());
}

Routine LoadInScenes::ProcessSceneLoading() {
    LoadingScreen& screen = LoadingScreen::Instance();
    screen.ShowLoadingScreen();
    // Finished requests are dropped once a frame, so with anything queued at least one frame
    // passes before the screen is told. The loop reads the member itself, so requests added while
    // it waits are waited for too.
    while (!asyncOperators.empty()) {
        LogInfo("scene count :{}", asyncOperators.size());
        std::erase_if(asyncOperators, [](const auto& load) { return load->IsDone(); });
        co_await NextFrame();
    }
    LogInfo("done loading:");
    // Has to come before LoadingReady, which for the menu calls StartGame at once and would find
    // the flag still false.
    CanStartGame = true;
    LoadingScreen::Instance().LoadingReady(true);
}

void LoadInScenes::StartGame() {
    LoadingScreen::Instance().HideLoadingScreen();
    ShowAdvertisement = true;
    OnDoneHandler.Raise();
    // Undoes the stop that LoadingReady put on the clock while the player was looking at the start
    // button.
    SetTimeScale(1);
    StartRoutine(RestoreTimeScaleSoon());
}

Routine LoadInScenes::RestoreTimeScaleSoon() {
    // Waits in real time, because a time scale of 0 is just what this has to get out of.
    co_await RealSeconds(TimeScaleRecheck);
    SetTimeScale(1);
}

void LoadInScenes::UnloadBaseScenes() {
    for (const char* scene : BaseScenes)
        UnloadIfLoaded(scene);
}

void LoadInScenes::UnloadEndless() {
    // This scene is also campaign 6's land, so handlers that call this while missions 29 to 35 are
    // played unload the terrain under them as well.
    UnloadIfLoaded(EndlessTerrain);
    UnloadIfLoaded("Endless");
}

// A special mission's scene goes by the stored number, not by the argument, so callers must unload
// before they change currentSpecialMission. A negative mission skips the numbered scene. The
// terrain goes only when forced, which lets the next battle on the same land keep it.
void LoadInScenes::UnloadMissionScenes(int mission, int /*campaign*/, bool forceUnload) {
    if (isSpecialMission)
        UnloadIfLoaded(SpecialMissionScene(currentSpecialMission));
    if (mission >= 0)
        UnloadIfLoaded(MissionScene(mission));
    if (forceUnload)
        UnloadIfLoaded(TerrainOfMission(mission));
}

void LoadInScenes::Queue(std::string scene, LoadMode mode) {
    asyncOperators.push_back(GetWorld().GetScenes().Load(std::move(scene), mode));
}

void LoadInScenes::UnloadIfLoaded(std::string_view scene) {
    if (GetWorld().GetScenes().IsLoaded(scene))
        GetWorld().GetScenes().Unload(scene);
}

void LoadInScenes::SetTimeScale(float scale) {
    GetWorld().GetClock().SetScale(scale);
}

void LoadInScenes::EventManager_OnSetCampaign(int campaign) {
    // The event counts campaigns from 0 and this class from 1, so 5 becomes campaign 6.
    currentCampaign = campaign + 1;
}

void LoadInScenes::EventManager_OnSetMission(int mission) {
    currentMission = mission;
    isSpecialMission = false;
    isDailyMission = false;
}

void LoadInScenes::EventManager_OnSetSpecialMission(int mission) {
    currentSpecialMission = mission;
    isSpecialMission = true;
    isDailyMission = false;
}

void LoadInScenes::EventManager_OnSetDifficulty(int difficulty) {
    LogInfo("Difficulty is now: {}", difficulty);
    // The behavior trees read the difficulty from a global of their own, so it is set here along
    // with the field.
    GetWorld().Get<BehaviorTrees>().SetGlobal("DifficultyLevel", Variable(difficulty));
    Difficulty = difficulty;
}

void LoadInScenes::EventManager_OnLoadNextMission() {
    UnloadMissionScenes(currentMission, currentCampaign, false);
    UnloadBaseScenes();
    UnloadEndless();
    // Comes after the unloading, which needs the old number. The campaign is then worked out
    // again, since the step may cross a border: from 28 to 29 it goes from 5 to 6, and the terrain
    // from Level_Scene to CampaignBulge.
    ++currentMission;
    currentCampaign = GetCampaign(currentMission);
    LoadScenes();
}

void LoadInScenes::EventManager_OnLoadNextSpecialMission() {
    UnloadMissionScenes(currentSpecialMission, currentCampaign, false);
    UnloadBaseScenes();
    UnloadEndless();
    ++currentSpecialMission;
    LoadScenesSpecial();
}

void LoadInScenes::EventManager_OnRestartMission() {
    UnloadBaseScenes();
    UnloadEndless();
    UnloadMissionScenes(currentMission, currentCampaign, false);
    // A special mission is briefed and loaded again as itself.
    if (isSpecialMission)
        LoadScenesSpecial();
    else
        LoadScenes();
    // Time runs again while the scenes load; LoadingReady stops it once they are in.
    SetTimeScale(1);
}

void LoadInScenes::EventManager_OnRestartEndless() {
    UnloadBaseScenes();
    UnloadEndless();
    LoadEndless();
}

void LoadInScenes::EventManager_OnLoadMenu() {
    UnloadBaseScenes();
    // Must be set before the routine finishes, as LoadingReady reads it to choose between the menu
    // and a battle, and then clears it.
    LoadingScreen::Instance().LoadingMenu = true;
    MissionBriefing::loadToMenu = true;
    UnloadMissionScenes(currentMission, currentCampaign, true);
    UnloadEndless();
    SetTimeScale(1);
    asyncOperators.clear();
    Queue(MenuScene, LoadMode::Single);
    StartRoutine(ProcessSceneLoading());
}
