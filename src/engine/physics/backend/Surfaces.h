#pragma once

#include "engine/physics/backend/ColliderProxy.h"

namespace engine {

/// Adds the collider's triangles in world space, three corners each, facing outwards.
void AppendSurface(const ColliderProxy& proxy, std::vector<Vec3>& corners);

}
