/*
 * Keeps the sign-in and the best scores in Preferences, and puts both actions and their answers in
 * a queue that Run empties, in order, on a later frame.
 */
#include "engine/platform/Social.h"

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"

#include <charconv>

namespace engine {

namespace {

constexpr const char* SignedInKey = "Social.SignedIn";
constexpr const char* ScorePrefix = "Social.BestScore.";

}

bool Social::IsSignedIn() const {
    return world.Get<Preferences>().GetInt(SignedInKey) == 1;
}

void Social::SignIn(Answer answer) {
    Later([this, answer] {
        world.Get<Preferences>().SetInt(SignedInKey, 1);
        answer(true);
    });
}

void Social::ReportScore(std::int64_t score, const std::string& board, Answer answer) {
    Later([this, score, board, answer] {
        // Checked when the call runs, so a score reported right after SignIn is kept, the sign-in
        // being ahead in the queue.
        const bool kept = IsSignedIn() && !board.empty();
        if (kept && score > BestScore(board))
            world.Get<Preferences>().SetString(ScorePrefix + board, std::to_string(score));
        // A score that does not beat the best still counts as a success.
        answer(kept);
    });
}

std::int64_t Social::BestScore(const std::string& board) const {
    const std::string text = world.Get<Preferences>().GetString(ScorePrefix + board);
    std::int64_t score = 0;
    // Empty or unreadable text leaves the score at 0.
    std::from_chars(text.data(), text.data() + text.size(), score);
    return score;
}

void Social::Later(std::function<void()> call) {
    pending.emplace_back(world.GetClock().FrameCount(), std::move(call));
}

void Social::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    const std::int64_t frame = world.GetClock().FrameCount();
    while (!pending.empty() && pending.front().first < frame) {
        const std::function<void()> call = std::move(pending.front().second);
        pending.erase(pending.begin());
        call();
    }
}

}
