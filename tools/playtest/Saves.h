#pragma once

#include "Session.h"

#include <nlohmann/json_fwd.hpp>

namespace Playtest {

/// Proves that no saved value can keep the game from its menu and its battles. It makes a real save by playing: the
/// monkey for a while from a fresh start, then the first mission with the battle bot. Then, for each saved value in
/// turn, and for each of the spoils asked for (`rubbish`, `empty`, `huge`), it starts the game on a copy of that save
/// with only that value spoilt, and goes by touch from the menu into a mission. Errors that the game logs
/// about the spoilt value are expected and counted. Gives `keys`, `cases`, `errors` and `failures`, each failure with
/// the value's name, the spoil and why.
/// From the start of the game by touch into the first mission, under way; throws, saying where it
/// stopped, when it cannot. What opens by itself over the menu is put away first.
void EnterBattle(Session& session);

/// What to spoil, and how long to play to make the save.
struct SaveSpoils {
    std::vector<std::string> spoils{"rubbish", "empty", "huge"};
    /// The one value to spoil; all when empty.
    std::string only;
    double minutes = 3;
};

/// A picture of each failure goes to the folder, when one is given.
nlohmann::json SpoilSaves(engine::Environment environment, const SaveSpoils& choice,
                          const std::filesystem::path& pictures);

}
