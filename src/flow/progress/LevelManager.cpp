/*
 * Records which missions are won and what those wins open. At the first frame it loads the saved
 * progress; after that, the EventManager events drive it while it is enabled. A completed mission
 * goes down the normal or the special path, as LoadInScenes tells, and each path notes whether the
 * win is new, moves the furthest unlocked mission on and saves. The two counters of unlocked
 * missions live in SecurePlayerPrefs, while completion flags and difficulty lists live in the
 * plain Preferences, so a key must be read from the store it was written to.
 */
#include "flow/progress/LevelManager.h"

#include "core/events/EventManager.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "flow/loading/LoadInScenes.h"

using namespace engine;

namespace {

/// The highest entry of a difficulty list: Hard and Veteran both open.
constexpr int MostUnlocked = 3;

constexpr std::array FirstLevelOfCampaign{1, 4, 11, 18, 25, 29, 36};

Preferences& Plain() {
    return Preferences::Current();
}

// Level 4 on difficulty 2 gives "Completed4Difficulty2". The text is the name of saved data: with
// another format, wins already recorded would no longer be found.
std::string CompletedKey(int level, int difficulty) {
    return fmt::format("Completed{}Difficulty{}", level, difficulty);
}

std::string CompletedSpecialKey(int level, int difficulty) {
    return fmt::format("CompletedSpecial{}Difficulty{}", level, difficulty);
}

// A text that cannot be deserialized gives an empty list, which EntryOf reads as 0 for every
// level.
std::vector<int> ReadList(const std::string& key) {
    return SerializeToString::XmlDeserializeFromString<std::vector<int>>(Plain().GetString(key, ""))
        .value_or(std::vector<int>{});
}

void AddRateCount() {
    Plain().SetInt("AskToRate", Plain().GetInt("AskToRate", 0) + 1);
}

}

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    type.Method("UnlockedMissionDifficulty", &LevelManager::UnlockedMissionDifficulty);
}

void LevelManager::OnWake() {
    // A second manager, such as one in a scene loaded again, destroys its own object and returns
    // before it can replace the Instance that was kept across scenes.
    if (Instance && Instance.Get() != this) {
        GetOwner().Destroy();
        return;
    }
    Instance = this;
    GetOwner().KeepAcrossScenes();
}

void LevelManager::OnEnabled() {
    EventManager::OnMissionComplete.Add(this, &LevelManager::EventManager_OnMissionComplete);
    EventManager::OnSetMission.Add(this, &LevelManager::EventManager_OnSetMission);
    EventManager::OnSetCampaign.Add(this, &LevelManager::EventManager_OnSetCampaign);
    EventManager::OnSetSpecialMission.Add(this, &LevelManager::EventManager_OnSetSpecialMission);
}

// Mirrors OnEnabled: a listener added there needs its removal here, or it stays registered while
// the component is disabled.
void LevelManager::OnDisabled() {
    EventManager::OnMissionComplete.Remove(this, &LevelManager::EventManager_OnMissionComplete);
    EventManager::OnSetMission.Remove(this, &LevelManager::EventManager_OnSetMission);
    EventManager::OnSetCampaign.Remove(this, &LevelManager::EventManager_OnSetCampaign);
    EventManager::OnSetSpecialMission.Remove(this, &LevelManager::EventManager_OnSetSpecialMission);
}

void LevelManager::OnFirstFrame() {
    // Saved numbers are outside input: they never reach past the missions that exist.
    unlockedLevels = std::clamp(SecurePlayerPrefs::GetInt("completedLevel", 1), 1, LastLevelIndex);
    unlockedSpecialMissions =
        std::clamp(SecurePlayerPrefs::GetInt("completedSpecialMission", 1), 1, LastSpecialMissionIndex);
    difficultyUnlocked = ReadList("DifficultyUnlocked");
    specialDifficultyUnlocked = ReadList("SpecialDifficultyUnlocked");
}

// A level that is negative or past the end of the list counts as 0, so readers need not grow the
// list first.
int LevelManager::EntryOf(const std::vector<int>& list, int level) {
    return level >= 0 && static_cast<size_t>(level) < list.size() ? list[static_cast<size_t>(level)] : 0;
}

// The level itself is the index, so the list needs level + 1 entries: level 10 on an empty list
// makes 11 zeros. Existing entries keep their values, and a longer list is never cut.
void LevelManager::GrowTo(std::vector<int>& list, int level) {
    if (list.size() < static_cast<size_t>(level) + 1)
        list.resize(static_cast<size_t>(level) + 1, 0);
}

void LevelManager::SaveDifficulties() const {
    Plain().SetString("DifficultyUnlocked", SerializeToString::XmlSerializeToString(difficultyUnlocked));
}

// Opens difficulties for a whole campaign at once, and unless forced only when the current mission
// is its last. Winning mission 10 of campaign 2 on difficulty 1 raises the entries of levels 4 to
// 10 to at least 2; an entry that already holds 3 stays at 3.
void LevelManager::UnlockedDifficulty(int /*level*/, DifficultyType difficulty, bool forceUnlock) {
    const LoadInScenes& battle = LoadInScenes::Instance();
    if (!forceUnlock && !IsLastLevelOfCampaign(battle.CurrentMission(), battle.CurrentCampaign()))
        return;
    for (const int level : GetCampaignLevels(battle.CurrentCampaign())) {
        GrowTo(difficultyUnlocked, level);
        // A win on an easier difficulty never closes what a harder one opened.
        int& entry = difficultyUnlocked[static_cast<size_t>(level)];
        entry = std::max(entry, static_cast<int>(difficulty) + 1);
    }
    SaveDifficulties();
}

void LevelManager::UnlockedMissionDifficulty(int mission) {
    for (const int level : GetCampaignLevels(LoadInScenes::Instance().CurrentCampaign())) {
        GrowTo(difficultyUnlocked, level);
        int& entry = difficultyUnlocked[static_cast<size_t>(level)];
        if (level == mission)
            entry += std::clamp(entry + 1, 0, MostUnlocked);
    }
    SaveDifficulties();
}

// Compares with the mission noted by the latest completion. A repeated win notes -1 there, so it
// does not count as just completed.
bool LevelManager::DidJustComplete() const {
    const LoadInScenes& battle = LoadInScenes::Instance();
    return battle.isSpecialMission ? battle.CurrentSpecialMission() == lastNewSpecialCompletion
                                   : battle.CurrentMission() == lastNewCompletion;
}

// A negative level or difficulty stands for that of the current battle. During a special mission
// the answer is about that mission, whatever level is passed.
bool LevelManager::IsLevelCompleted(int level, int difficulty) {
    const LoadInScenes& battle = LoadInScenes::Instance();
    if (battle.isSpecialMission)
        return IsSpecialMissionCompleted(-1, difficulty);
    return Plain().GetInt(CompletedKey(level < 0 ? battle.CurrentMission() : level,
                                       difficulty < 0 ? battle.Difficulty : difficulty),
                          0) == 1;
}

bool LevelManager::IsSpecialMissionCompleted(int level, int difficulty) {
    const LoadInScenes& battle = LoadInScenes::Instance();
    return Plain().GetInt(CompletedSpecialKey(level < 0 ? battle.CurrentSpecialMission() : level,
                                              difficulty < 0 ? battle.Difficulty : difficulty),
                          0) == 1;
}

// Both numbers must match one pair: level 10 is the last of campaign 2, but asking for level 10
// with campaign 3 gives false.
bool LevelManager::IsLastLevelOfCampaign(int level, int campaign) {
    static constexpr std::array<std::pair<int, int>, 7> Last{
        {{3, 1}, {10, 2}, {17, 3}, {24, 4}, {28, 5}, {35, 6}, {39, 7}}};
    return std::ranges::find(Last, std::pair{level, campaign}) != Last.end();
}

std::vector<int> LevelManager::GetCampaignLevels(int campaign) {
    switch (campaign) {
    case 1: return {1, 2, 3};
    case 2: return {4, 5, 6, 7, 8, 9, 10};
    case 3: return {11, 12, 13, 14, 15, 16, 17};
    case 4: return {18, 19, 20, 21, 22, 23, 24};
    case 5: return {25, 26, 27, 28};
    case 6: return {29, 30, 31, 32, 33, 34, 35};
    case 7: return {36, 37, 38, 39, 40, 41, 39};
    // With an empty list the loops over a campaign's levels do nothing, so an unknown campaign
    // changes no entry.
    default: LogError("No campaign levels could be found"); return {};
    }
}

void LevelManager::EventManager_OnMissionComplete() {
    LogInfo("Mission Completed debug");
    const LoadInScenes& battle = LoadInScenes::Instance();
    if (battle.isSpecialMission)
        return CompleteSpecialMission();

    const int mission = battle.CurrentMission();
    const int difficulty = battle.Difficulty;
    // The flag has to be read before it is set to 1 further down; afterwards every win would look
    // like a repeat. It is kept per difficulty, so the first win on another difficulty is new
    // again.
    lastNewCompletion = Plain().GetInt(CompletedKey(mission, difficulty), 0) == 0 ? mission : -1;
    // Only a win of the furthest open mission moves the limit: with 5 unlocked, winning 3 changes
    // nothing and winning 5 opens 6. The second condition stops the count at LastLevelIndex.
    if (mission == unlockedLevels && unlockedLevels <= LastLevelIndex - 1) {
        unlockedLevels = mission + 1;
        SecurePlayerPrefs::SetInt("completedLevel", unlockedLevels);
    }
    Plain().SetInt(CompletedKey(mission, difficulty), 1);
    UnlockedDifficulty(mission, static_cast<DifficultyType>(difficulty), false);
    AddRateCount();
}

void LevelManager::CompleteSpecialMission() {
    LogInfo("spec Completed debug");
    const LoadInScenes& battle = LoadInScenes::Instance();
    const int special = battle.CurrentSpecialMission();
    const int difficulty = battle.Difficulty;
    // As for normal missions, newness is decided before the flag below is written.
    lastNewSpecialCompletion = Plain().GetInt(CompletedSpecialKey(special, difficulty), 0) == 0 ? special : -1;
    // Only a first win of the furthest special mission opens the next one.
    if (special == unlockedSpecialMissions && special < LastSpecialMissionIndex)
        unlockedSpecialMissions = special + 1;
    LogInfo("Last spec completed{}", lastNewSpecialCompletion);
    LogInfo("unlockedSpecialMissions{}", unlockedSpecialMissions);
    SecurePlayerPrefs::SetInt("completedSpecialMission", unlockedSpecialMissions);
    Plain().SetInt(CompletedSpecialKey(special, difficulty), 1);
    AddRateCount();
}

void LevelManager::EventManager_OnSetMission(int mission) {
    currentLevel = mission;
}

void LevelManager::EventManager_OnSetCampaign(int campaign) {
    // A campaign number outside the table leaves currentLevel as it was.
    if (campaign >= 0 && static_cast<size_t>(campaign) < FirstLevelOfCampaign.size())
        currentLevel = FirstLevelOfCampaign[static_cast<size_t>(campaign)];
}

void LevelManager::EventManager_OnSetSpecialMission(int mission) {
    currentSpecialMission = mission;
}
