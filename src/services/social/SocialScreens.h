#pragma once

#include "engine/scene/Component.h"
#include "services/social/LeaderboardHighscore.h"

namespace engine {
class Label;
}

/// The game's own leaderboard and achievement screens, which the social service asks for: the best endless score
/// of each vehicle's board, and the kill marks reached.
class SocialScreens : public engine::Component {
public:
    struct Achievement {
        std::string Id;
        int Kills = 1;
        engine::Ref<engine::SceneObject> Row;

        static void Describe(engine::TypeBuilder<Achievement>& type);
    };

    struct Board {
        ::TankType TankType = ::TankType::None;
        std::string LeaderBoardID;
        engine::Ref<engine::Label> Name;
        engine::Ref<engine::Label> Score;

        static void Describe(engine::TypeBuilder<Board>& type);
    };

    std::string LeaderboardsMenu = "Leaderboards";
    std::string AchievementsMenu = "Achievements";
    std::vector<Board> Boards;
    std::vector<Achievement> Achievements;

    static void Describe(engine::TypeBuilder<SocialScreens>& type);

    void ShowLeaderboards();
    void ShowAchievements();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::int64_t BestScore() const;
};
