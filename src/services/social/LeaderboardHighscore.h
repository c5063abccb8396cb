#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// The endless mode's leaderboard panel: it posts the run's kills to the board of the vehicle played, and shows
/// whether the player is signed in to the social service.
class LeaderboardHighscore : public engine::Component {
public:
    struct LeaderboardData {
        ::TankType TankType = ::TankType::None;
        std::string LeaderBoardID;

        static void Describe(engine::TypeBuilder<LeaderboardData>& type);
    };

    std::vector<LeaderboardData> LeaderboardIDs;
    engine::Ref<engine::SceneObject> NotLoggedInState;
    engine::Ref<engine::SceneObject> LoggedInState;
    engine::Ref<engine::Label> WorldRank;
    engine::Ref<engine::Label> SocialRank;
    engine::Ref<engine::Label> TankName;
    bool PostScoreOnStart = false;

    static void Describe(engine::TypeBuilder<LeaderboardHighscore>& type);

    void PostScore();
    void LogIn();
    void LoggedIn(bool success);
    void FetchScore();
    void ShowLeaderboard();

    /// The board of the vehicle that the account drives; nothing when no entry names its type.
    std::optional<std::string> GetLeaderboardID() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    void SetRanks(const std::string& text);
};
