#pragma once

#include "Session.h"
#include "flow/progress/LevelManager.h"

#include <nlohmann/json_fwd.hpp>

namespace Playtest {

/// How far a career goes, and how hard it tries.
struct CareerChoice {
    /// The last mission played; the career always starts at the first.
    int last = LevelManager::LastLevelIndex;
    /// Tries of one mission before the career gives up on it.
    int attempts = 3;
    /// Game seconds of one battle before it is called a timeout, and lost.
    double limit = 900;
};

/// Plays the campaign from a fresh save, as a player who spends what the missions pay would, by touch alone. Before
/// each mission it goes into the garage: it buys, with the cash or the gold that it has earned, the vehicle that the
/// mission is balanced for on Normal when it lacks it, chooses it, and buys the vehicle's upgrades, a level of every
/// slot at a time, toward the level that the mission is balanced for as far as its money goes. Then it enters the
/// mission on Normal through the mission screen, lets the battle bot play it, and goes back to the menu; a lost
/// mission is tried again, after another visit to the garage. What opens by itself over the menus is put away. Gives
/// `missions`, a row for each with the money before and after, what was bought, whether the mission's vehicle and
/// upgrades were afforded, the attempts, the outcome and the game seconds of all attempts; and the `replays`, the
/// `wall_seconds`, and `failed` when a mission was not won in its attempts, a vehicle or an upgrade that a mission was
/// balanced for could not be afforded, or a unit was stuck.
nlohmann::json PlayCareer(Session& session, const CareerChoice& choice, const std::filesystem::path& pictures);

}
