/*
 * Links the vehicle the account has selected with its leaderboard. GetLeaderboardID turns the
 * account's ship index into a tank type and that type into a board id, and PostScore reports the
 * endless run's kills to it. OnEnabled reads the sign-in state afresh each time and switches the
 * two state objects; LogIn reaches the same signed-in display later, through the LoggedIn
 * callback.
 */
#include "services/social/LeaderboardHighscore.h"

#include "core/data/Database.h"
#include "core/data/PlayerShipData.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/platform/Social.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "missions/endless/EndlessManager.h"

using namespace engine;

void LeaderboardHighscore::LeaderboardData::Describe(TypeBuilder<LeaderboardData>& type) {
    type.Field("TankType", &LeaderboardData::TankType).Field("LeaderBoardID", &LeaderboardData::LeaderBoardID);
}

void LeaderboardHighscore::Describe(TypeBuilder<LeaderboardHighscore>& type) {
    type.Field("LeaderboardIDs", &LeaderboardHighscore::LeaderboardIDs);
    type.Field("NotLoggedInState", &LeaderboardHighscore::NotLoggedInState);
    type.Field("LoggedInState", &LeaderboardHighscore::LoggedInState);
    type.Field("WorldRank", &LeaderboardHighscore::WorldRank);
    type.Field("SocialRank", &LeaderboardHighscore::SocialRank);
    type.Field("TankName", &LeaderboardHighscore::TankName);
    type.Field("PostScoreOnStart", &LeaderboardHighscore::PostScoreOnStart);
    type.Method("PostScore", &LeaderboardHighscore::PostScore);
    type.Method("LogIn", &LeaderboardHighscore::LogIn);
    type.Method("ShowLeaderboard", &LeaderboardHighscore::ShowLeaderboard);
}

// Writes the same text to both rank labels and skips a label that is not set.
void LeaderboardHighscore::SetRanks(const std::string& text) {
    for (const Ref<Label>& rank : {WorldRank, SocialRank})
        if (rank)
            rank->SetText(text);
}

void LeaderboardHighscore::OnEnabled() {
    const bool signedIn = GetWorld().Get<Social>().IsSignedIn();
    LogInfo("Am i logged in? :{}", signedIn);
    if (LoggedInState)
        LoggedInState->SetActive(signedIn);
    if (NotLoggedInState)
        NotLoggedInState->SetActive(!signedIn);
    SetRanks("-");
    // The name stays as it was when the database has no data for the current ship.
    if (TankName)
        if (const Ref<PlayerShipData> data = Database::Instance().GetTankData(Account::Instance().CurrentShipIndex()))
            TankName->SetText(data->DisplayName());
    if (signedIn)
        FetchScore();
}

void LeaderboardHighscore::OnDisabled() {
    SetRanks("-");
}

void LeaderboardHighscore::OnFirstFrame() {
    if (PostScoreOnStart)
        PostScore();
}

std::optional<std::string> LeaderboardHighscore::GetLeaderboardID() const {
    const auto& tanks = Database::Instance().Tanks;
    // A negative ship index becomes a huge unsigned number in this cast, so the one range check
    // below rejects it as well as an index past the end.
    const auto index = static_cast<size_t>(Account::Instance().CurrentShipIndex());
    if (index >= tanks.size())
        return std::nullopt;
    // The first entry with the tank's type wins, so a second entry for the same type is never
    // reached.
    for (const LeaderboardData& entry : LeaderboardIDs)
        if (entry.TankType == tanks[index].TankType)
            return entry.LeaderBoardID;
    return std::nullopt;
}

void LeaderboardHighscore::PostScore() {
    LogInfo("Post Score");
    const std::optional<std::string> board = GetLeaderboardID();
    // Without an endless run in the world the score is 0 rather than a null access.
    const int kills = EndlessManager::Instance ? EndlessManager::Instance->TotalWaveStats().Kills : 0;
    Social& social = GetWorld().Get<Social>();
    if (!social.IsSignedIn()) {
        // This happens before the board is checked, so a signed-out run is stored even for a
        // vehicle without a board.
        SecurePlayerPrefs::SetInt("EndlessKills", kills);
        LogInfo("!social.localuser.authenticated");
    }
    // Some vehicles have no board of their own: their runs are kept here and posted nowhere.
    if (!board || board->empty()) {
        LogInfo("No leaderboard for this vehicle");
        return;
    }
    social.ReportScore(kills, *board, {this, [](bool success) { LogInfo("Post score success: {}", success); }});
}

void LeaderboardHighscore::LogIn() {
    // The answer comes through LoggedIn, so the state objects change there and not here.
    GetWorld().Get<Social>().SignIn({this, &LeaderboardHighscore::LoggedIn});
    LogInfo("Log me in");
}

// A failed sign-in leaves the panel exactly as OnEnabled set it.
void LeaderboardHighscore::LoggedIn(bool success) {
    if (!success)
        return;
    if (NotLoggedInState)
        NotLoggedInState->SetActive(false);
    if (LoggedInState)
        LoggedInState->SetActive(true);
    FetchScore();
}

void LeaderboardHighscore::FetchScore() {
    LogInfo("Fetch Score");
    // No matching entry and an entry with an empty id are treated alike here, as in PostScore.
    if (GetLeaderboardID().value_or("").empty())
        LogInfo("leaderboardId is empty");
}

void LeaderboardHighscore::ShowLeaderboard() {
    LogInfo("SHOW");
    GetWorld().Get<Social>().ShowLeaderboards();
}
