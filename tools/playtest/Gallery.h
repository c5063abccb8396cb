#pragma once

#include "engine/scene/World.h"

#include <nlohmann/json_fwd.hpp>

namespace Playtest {

/// Photographs every vehicle for looking its model over: hull and gun put together as the game mounts them, a
/// walker caught in mid-stride, at three-quarter view from the front on plain ground under the sun. Writes
/// `<folder>/<TankType>.png`. A vehicle without its models, or whose models lack a node that the game looks for, is
/// logged as an error with the model's path. Gives the number of pictures.
nlohmann::json WriteGallery(const engine::Environment& environment, const std::filesystem::path& folder);

}
