#pragma once

#include "engine/content/Node.h"

namespace bake {

/// The binary glTF file of a model's expanded recipe. `name` is its path among the baked files.
std::string MakeModel(const engine::Node& recipe, const std::string& name);

}
