#pragma once

#include "engine/scene/World.h"

#include <nlohmann/json_fwd.hpp>

namespace Playtest {

/// Photographs the game as a player sees it, for looking it over: every menu of the menu scene, every garage vehicle
/// as the battle camera follows it, and every battle whose scene exists in the thick of its fight. Writes
/// `<folder>/screen_<menu>.png`, `<folder>/driving_<vehicle>.png` and `<folder>/battle_<scene>.png`, and gives the
/// number of pictures. What keeps a battle from loading or starting is logged as an error.
nlohmann::json WriteBattleGallery(const engine::Environment& environment, const std::filesystem::path& folder);

}
