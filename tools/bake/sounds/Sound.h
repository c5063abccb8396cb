#pragma once

#include "engine/content/Node.h"

namespace bake {

/// The 16-bit WAV file of a sound's expanded recipe. It is scaled to the recipe's peak, and so never clips.
std::string MakeSound(const engine::Node& recipe, const std::string& name);

}
