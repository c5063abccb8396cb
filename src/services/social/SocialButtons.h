#pragma once

#include "engine/scene/Component.h"

namespace Taldorin::UI {
class UIButton;
}

/// The base of the menu buttons that lead to the social service or to a page: each joins its own button's click.
class SocialButton : public engine::Component {
public:
    virtual void OnClick() = 0;

protected:
    void OnWake() override;
};

/// Opens the leaderboards when signed in, and otherwise asks to sign in.
class ShowLeaderboardsUI : public SocialButton {
public:
    static void Describe(engine::TypeBuilder<ShowLeaderboardsUI>& type);
    void OnClick() override;
};

/// Opens the achievements.
class ShowAchievementsUI : public SocialButton {
public:
    static void Describe(engine::TypeBuilder<ShowAchievementsUI>& type);
    void OnClick() override;
};

/// Opens the maker's page on a social network, from the setting `social.page`.
class FacebookButton : public SocialButton {
public:
    static void Describe(engine::TypeBuilder<FacebookButton>& type);
    void OnClick() override;
};

/// The platform's ids of the game's achievements and endless leaderboards.
struct GPGSIds {
    static constexpr const char* achievement_first_kill = "achievement_first_kill";
    static constexpr const char* achievement_10_kills = "achievement_10_kills";
    static constexpr const char* achievement_50_kills = "achievement_50_kills";
    static constexpr const char* achievement_100_kills = "achievement_100_kills";
    static constexpr const char* achievement_500_kills = "achievement_500_kills";
    static constexpr const char* leaderboard_endless_mode_dwn016elm = "leaderboard_endless_mode_dwn016elm";
    static constexpr const char* leaderboard_endless_mode_lq84i_trampler = "leaderboard_endless_mode_lq84i_trampler";
    static constexpr const char* leaderboard_endless_mode_978azqee_red_sun =
        "leaderboard_endless_mode_978azqee_red_sun";
    static constexpr const char* leaderboard_endless_mode_e302r_tarantula = "leaderboard_endless_mode_e302r_tarantula";
    static constexpr const char* leaderboard_endless_mode_976azqee_typhoon =
        "leaderboard_endless_mode_976azqee_typhoon";
    static constexpr const char* leaderboard_endless_mode_e102_spider = "leaderboard_endless_mode_e102_spider";
    static constexpr const char* leaderboard_endless_mode_amn010 = "leaderboard_endless_mode_amn010";
};

/// Where purchases would be reported for analysis; this build reports nothing.
class AnalyticsFacilitator {
public:
    static inline const std::vector<std::string> ignoreScenes{"StartUpScene", "GUI", "Essentials", "VictoryAnimation"};
    static inline std::string IAPLocation;

    static void LogPurchase(const std::string& /*id*/) {}
};
