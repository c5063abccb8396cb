#pragma once

#include "Session.h"

#include <nlohmann/json_fwd.hpp>

namespace Playtest {

/// Which battle to play, at which difficulty, and how.
struct BattleChoice {
    enum class Kind { Mission, Special, Endless };

    Kind kind = Kind::Mission;
    int number = 1;
    int difficulty = 0;
    /// Presses start and then nothing.
    bool idle = false;
    /// Every upgrade slot of the vehicle at its highest level, not at the level the battle is balanced for.
    bool upgraded = false;
    /// Game seconds before the battle is called a timeout.
    double limit = 1200;
    /// The outcomes that count as a pass; any outcome when empty.
    std::vector<std::string> expected;
    /// In the endless mode, the fewest waves that must be cleared for a pass.
    int leastWaves = 0;

    /// Takes the kind and number from "mission:N", "special:N" or "endless"; throws, saying why, for anything else.
    void Choose(const std::string& written);
};

/// Plays one battle from the main menu. First it prepares the save: the battle and its difficulty unlocked, and the
/// vehicle that the mission's data says it is balanced for, with those upgrades, chosen and ready; the rest of the
/// save stays as it was. Then it enters the battle by touch through the menus and lets the bot play it to its end
/// (the revive taken and the next wave chosen in the endless mode), or to the limit. Gives `outcome` (victory,
/// defeat or timeout), `game_seconds`, `wall_seconds`, `kills`, `waves`, `stuck_units`, and what else it saw: after
/// a defeat in a mission its `cause`, and in the endless mode the highest wave begun and whether it was revived. A
/// stuck unit fails it, and so does an endless run that ended without the revive that the bot always takes.
nlohmann::json PlayBattle(Session& session, const BattleChoice& choice, const std::filesystem::path& pictures);

class Scenario;

/// From the main menu by touch into the chosen battle, up to the press on its start: what opens by itself over the
/// menu is put away, the mission screen turned to the mission's page, the mission and its difficulty chosen. Throws,
/// saying why, when the screen does not offer them.
void EnterByMenus(Scenario& scenario, const BattleChoice& choice);

/// Lets the bot play the battle just started to its end or to the choice's limit, and the end of the battle play on
/// a few seconds after; gives what `PlayBattle` gives, less the wall time.
nlohmann::json FightBattle(Session& session, Scenario& scenario, const BattleChoice& choice,
                           const std::filesystem::path& pictures);

}
