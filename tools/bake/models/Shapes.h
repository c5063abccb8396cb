#pragma once

#include "bake/models/Solid.h"
#include "engine/content/Node.h"

#include <optional>

namespace bake {

/// Every model is built twice: in full, and with fewer triangles for drawing from afar.
enum class Fineness { Full, Coarse };

/// What one entry of a model's parts describes, in that entry's own space.
struct Shape {
    Solid solid;

    /// Whether it is shaded smoothly unless the entry says otherwise.
    bool isRound = false;
};

/// Nothing for an entry that only groups others.
std::optional<Shape> BuildShape(const engine::Node& entry, Fineness fineness);

}
