#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// A half-line; the direction has length 1.
struct Ray {
    Vec3 origin;
    Vec3 direction;
};

}
