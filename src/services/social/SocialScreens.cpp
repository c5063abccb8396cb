/*
 * Fills the leaderboard and achievement screens from the scores held by the social service, then
 * opens them through the menu manager. While enabled, the component listens for the service's two
 * requests, and the same two methods are also registered by name. Scores are read at each opening,
 * so the rows are as fresh as the last request.
 */
#include "services/social/SocialScreens.h"

#include "core/data/Database.h"
#include "core/data/PlayerShipData.h"
#include "engine/platform/Social.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "flow/menus/MenuManager.h"

using namespace engine;

void SocialScreens::Achievement::Describe(TypeBuilder<Achievement>& type) {
    type.Field("Id", &Achievement::Id).Field("Kills", &Achievement::Kills).Field("Row", &Achievement::Row);
}

void SocialScreens::Board::Describe(TypeBuilder<Board>& type) {
    type.Field("TankType", &Board::TankType).Field("LeaderBoardID", &Board::LeaderBoardID);
    type.Field("Name", &Board::Name).Field("Score", &Board::Score);
}

void SocialScreens::Describe(TypeBuilder<SocialScreens>& type) {
    type.Field("LeaderboardsMenu", &SocialScreens::LeaderboardsMenu);
    type.Field("AchievementsMenu", &SocialScreens::AchievementsMenu);
    type.Field("Boards", &SocialScreens::Boards).Field("Achievements", &SocialScreens::Achievements);
    type.Method("ShowLeaderboards", &SocialScreens::ShowLeaderboards);
    type.Method("ShowAchievements", &SocialScreens::ShowAchievements);
}

void SocialScreens::OnEnabled() {
    Social& social = GetWorld().Get<Social>();
    social.LeaderboardsWanted.Add(this, &SocialScreens::ShowLeaderboards);
    social.AchievementsWanted.Add(this, &SocialScreens::ShowAchievements);
}

// Mirrors OnEnabled; without it a disabled component would still answer requests, and enabling it
// again would add its handlers a second time.
void SocialScreens::OnDisabled() {
    Social& social = GetWorld().Get<Social>();
    social.LeaderboardsWanted.Remove(this, &SocialScreens::ShowLeaderboards);
    social.AchievementsWanted.Remove(this, &SocialScreens::ShowAchievements);
}

void SocialScreens::ShowLeaderboards() {
    const Social& social = GetWorld().Get<Social>();
    Database& database = Database::Instance();
    for (const Board& board : Boards) {
        // The score is written before the name is checked, so a row without a name label still
        // shows its number.
        if (board.Score)
            board.Score->SetText(std::to_string(social.BestScore(board.LeaderBoardID)));
        if (!board.Name)
            continue;
        // The board knows a tank type, but GetTankData takes an index, so the list is searched for
        // it. The search does not stop at a match: if two tanks share the type, the later one with
        // data gives the name.
        for (size_t index = 0; index < database.Tanks.size(); ++index)
            if (database.Tanks[index].TankType == board.TankType)
                if (const Ref<PlayerShipData> data = database.GetTankData(static_cast<int>(index)))
                    board.Name->SetText(data->DisplayName());
    }
    if (const Ref<Taldorin::UI::MenuManager> menus = Taldorin::UI::MenuManager::Instance())
        menus->OpenMenu(LeaderboardsMenu, false, true);
}

// The highest single board counts, not the sum: boards of 30 and 40 kills give 40, which leaves a
// mark of 50 locked. With no boards the result is 0.
std::int64_t SocialScreens::BestScore() const {
    std::int64_t best = 0;
    for (const Board& board : Boards)
        best = std::max(best, GetWorld().Get<Social>().BestScore(board.LeaderBoardID));
    return best;
}

void SocialScreens::ShowAchievements() {
    const std::int64_t best = BestScore();
    // Exactly one of the two marks is shown in each row. With a best of 50, a row for 50 kills
    // shows Reached and a row for 100 shows Locked. A row that lacks one of the children is still
    // handled for the other.
    for (const Achievement& achievement : Achievements)
        if (achievement.Row)
            for (const auto& [name, shown] :
                 {std::pair{"Reached", best >= achievement.Kills}, std::pair{"Locked", best < achievement.Kills}})
                if (const Ref<SceneObject> mark = achievement.Row->FindChild(name))
                    mark->SetActive(shown);
    // The rows are already up to date when the menu opens, and they are updated even if there is
    // no menu manager.
    if (const Ref<Taldorin::UI::MenuManager> menus = Taldorin::UI::MenuManager::Instance())
        menus->OpenMenu(AchievementsMenu, false, true);
}
