#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace engine {

/// A response curve: straight lines through its keys (time, value), level beyond the ends.
/// Content writes `[[0, 1], [2, 0.5]]`, or one number for a constant.
struct Curve {
    std::vector<Vec2> keys;

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
};

}
