#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

/// The player's way through the campaigns: the furthest level and special mission that can be played, which were won
/// at which difficulty, and which difficulties each level offers. It records a win when the victory sequence ends.
class LevelManager : public engine::Component {
public:
    static constexpr int LastLevelIndex = 39;
    static constexpr int LastSpecialMissionIndex = 5;

    static inline engine::Ref<LevelManager> Instance;

    static void Describe(engine::TypeBuilder<LevelManager>& type);

    int CurrentLevel() const { return currentLevel; }
    int CurrentSpecialMission() const { return currentSpecialMission; }
    int UnlockedLevels() const { return unlockedLevels; }
    int UnlockedSpecialMissions() const { return unlockedSpecialMissions; }

    int GetDifficultyUnlocked(int level) const { return EntryOf(difficultyUnlocked, level); }
    int GetSpecialDifficultyUnlocked(int level) const { return EntryOf(specialDifficultyUnlocked, level); }

    /// Opens the difficulty after this one for the whole campaign, when its last level was won or when forced.
    void UnlockedDifficulty(int level, DifficultyType difficulty, bool forceUnlock);

    /// Opens the next difficulty of one level: Hard first, then Veteran too.
    void UnlockedMissionDifficulty(int mission);

    /// Whether the battle just won was won at its difficulty for the first time.
    bool DidJustComplete() const;

    /// A negative level or difficulty means the battle's own.
    static bool IsLevelCompleted(int level, int difficulty);
    static bool IsSpecialMissionCompleted(int level, int difficulty);
    static bool IsLastLevelOfCampaign(int level, int campaign);
    static bool IsLastLevel(int level) { return level > 38; }
    static std::vector<int> GetCampaignLevels(int campaign);

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    static int EntryOf(const std::vector<int>& list, int level);
    static void GrowTo(std::vector<int>& list, int level);
    void SaveDifficulties() const;
    void CompleteSpecialMission();

    void EventManager_OnMissionComplete();
    void EventManager_OnSetMission(int mission);
    void EventManager_OnSetCampaign(int campaign);
    void EventManager_OnSetSpecialMission(int mission);

    int currentLevel = 1;
    int currentSpecialMission = 1;
    int unlockedLevels = 1;
    int unlockedSpecialMissions = 1;
    std::vector<int> difficultyUnlocked;
    std::vector<int> specialDifficultyUnlocked;
    int lastNewCompletion = -1;
    int lastNewSpecialCompletion = -1;
};
