#pragma once

#include "engine/scene/Component.h"

/// A small hub for choosing and loading missions. The shipped screens use EventManager's events instead.
class LoadInScenesEvents : public engine::Component {
public:
    static inline engine::Event<int> SetCampaign;
    static inline engine::Event<int> SetMission;
    static inline engine::Event<int> SetDifficulty;
    static inline engine::Event<> loadNextMission;
    static inline engine::Event<> restartMission;

    static void Campain(int value) { SetCampaign.Raise(value); }
    static void Mission(int value) { SetMission.Raise(value); }
    static void Difficulty(int value) { SetDifficulty.Raise(value); }
    static void NextMission() { loadNextMission.Raise(); }
    static void RestartLevel() { restartMission.Raise(); }
};
