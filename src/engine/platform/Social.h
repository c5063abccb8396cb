#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/System.h"

#include <functional>
#include <string>

namespace engine {

class World;

/// The social game service of this machine: a local player who signs in, and the best score of each leaderboard
/// kept in the preferences store. Answers come on a later frame, whatever the time scale. The service draws no
/// screens of its own: the game shows its leaderboards and achievements when asked to.
class Social : public System {
public:
    using Answer = Callback<void(bool)>;

    /// Raised when a leaderboard or achievement screen is wanted.
    Event<> LeaderboardsWanted;
    Event<> AchievementsWanted;

    explicit Social(World& world) : world(world) {}

    /// Whether the device has a user who could sign in; the desktop always has one.
    bool HasLocalUser() const { return true; }

    /// Stays signed in on later runs.
    bool IsSignedIn() const;
    void SignIn(Answer answer);

    /// Keeps the score when it beats the board's best. Fails while not signed in, and for a board without a name.
    void ReportScore(std::int64_t score, const std::string& board, Answer answer);

    /// 0 when none was reported.
    std::int64_t BestScore(const std::string& board) const;

    void ShowLeaderboards() { LeaderboardsWanted.Raise(); }
    void ShowAchievements() { AchievementsWanted.Raise(); }

    void Run(Phase phase) override;

private:
    void Later(std::function<void()> call);

    World& world;
    std::vector<std::pair<std::int64_t, std::function<void()>>> pending;
};

}
