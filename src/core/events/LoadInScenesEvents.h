/*
 * Passes on the choice of a campaign, mission and difficulty, and the wish to load or restart,
 * through static lists. These are separate from the lists in EventManager, so an event raised here
 * does not reach the listeners there.
 */
#pragma once

#include "engine/scene/Component.h"

/// A small hub for choosing and loading missions. The shipped screens use EventManager's events instead.
class LoadInScenesEvents : public engine::Component {
public:
    using Event = engine::Event<>;
    template <class T>
    using GenericDelegate = engine::Event<T>;

    static inline GenericDelegate<int> SetCampaign;
    static inline GenericDelegate<int> SetMission;
    static inline GenericDelegate<int> SetDifficulty;
    static inline Event loadNextMission;
    static inline Event restartMission;

    // The lists bear the names that sound like setters, while these methods raise them. Nothing is
    // stored.
    static void Campain(int value) { SetCampaign.Raise(value); }
    static void Mission(int value) { SetMission.Raise(value); }
    static void Difficulty(int value) { SetDifficulty.Raise(value); }
    static void NextMission() { loadNextMission.Raise(); }
    static void RestartLevel() { restartMission.Raise(); }
};
