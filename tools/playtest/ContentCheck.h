#pragma once

#include "engine/scene/World.h"

#include <nlohmann/json_fwd.hpp>

namespace Playtest {

/// Loads every scene, template, asset and tree of the shipped content in each language, so that every type, field,
/// reference, wired method and term that content names is checked. What is wrong is logged with its place.
/// Gives the counts of what it loaded.
nlohmann::json CheckContent(const engine::Environment& environment);

}
