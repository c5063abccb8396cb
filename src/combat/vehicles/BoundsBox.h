#pragma once

#include "engine/scene/Component.h"

/// An oriented box on a vehicle that guns aim at: the point of the box nearest to a gun stands for the vehicle's
/// body better than its pivot does.
class BoundsBox : public engine::Component {
public:
    /// In the object's own coordinates; the extents are the box's full size.
    engine::Vec3 Center{0};
    engine::Vec3 Extents{1};

    static void Describe(engine::TypeBuilder<BoundsBox>& type);

    engine::Vec3 ClosestPoint(engine::Vec3 point) const;

    /// Strictly inside on every side.
    bool PointInBox(engine::Vec3 point) const;

    static bool InRange(float point, float min, float max) { return min < point && point < max; }

private:
    /// The box's frame: at the centre, turned with the object and scaled by its own scale alone.
    engine::Mat4 Frame() const;
};
