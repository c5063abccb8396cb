#pragma once

#include "engine/scene/Component.h"
#include "engine/terrain/HeightField.h"

namespace engine {

/// The ground of a scene, shaped and painted by rules. It lies in world space, wherever its object is.
class Terrain : public Component {
public:
    /// The extent along x and z, centred on the origin.
    Vec2 Size{256};

    static void Describe(TypeBuilder<Terrain>& type);

    /// Worked out at the first call, so others may ask before the terrain has woken. It then never changes.
    const HeightField& GetHeightField() const;

    /// The height of the ground at a point's x and z.
    float HeightAt(Vec3 point) const { return GetHeightField().HeightAt(OnMap(point)); }

private:
    mutable HeightField field;
};

}
