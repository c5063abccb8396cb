#pragma once

#include "engine/scene/World.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace Playtest {

/// Proves that the game, killed at any moment, starts again with a sound save that lacks at most the last second.
/// Again and again on one save, a child process plays with the monkey and is killed outright after a random while;
/// each frame it notes its number in the save and tells the parent. The parent then starts the game on what is left
/// and fails unless the save is whole (none set aside as damaged, no error logged), the noted number is at most a
/// second of frames behind the last that the child told, and a battle can be entered from the menu. Gives `kills`,
/// `worst_loss_frames` and `failed`; with a picture of the restarted game there when a folder is given.
nlohmann::json KillAndRestart(engine::Environment environment, int kills, const std::filesystem::path& pictures = {});

}
