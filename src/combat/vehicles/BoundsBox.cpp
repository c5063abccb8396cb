/*
 * Both queries move a world point into the box's own frame, where the turned box becomes a plain
 * range of half extents around zero.
 */
#include "combat/vehicles/BoundsBox.h"

#include "engine/scene/Transform.h"

using namespace engine;

void BoundsBox::Describe(TypeBuilder<BoundsBox>& type) {
    type.Field("Center", &BoundsBox::Center);
    type.Field("Extents", &BoundsBox::Extents);
}

Mat4 BoundsBox::Frame() const {
    const Transform& transform = GetTransform();
    const Mat4 placed = glm::translate(Mat4(1), transform.PointToWorld(Center)) * glm::mat4_cast(transform.Rotation());
    return glm::scale(placed, transform.LocalScale());
}

Vec3 BoundsBox::ClosestPoint(Vec3 point) const {
    const Mat4 frame = Frame();
    const Vec3 half = Extents * 0.5f;
    // With Extents of 2 on each axis, a local point (3, 0.5, 0) is clamped to (1, 0.5, 0); a point
    // already inside comes back unchanged.
    const Vec3 local = glm::clamp(Vec3(glm::inverse(frame) * Vec4(point, 1)), -half, half);
    return Vec3(frame * Vec4(local, 1));
}

bool BoundsBox::PointInBox(Vec3 point) const {
    const Vec3 half = Extents * 0.5f;
    const Vec3 local = Vec3(glm::inverse(Frame()) * Vec4(point, 1));
    return InRange(local.x, -half.x, half.x) && InRange(local.y, -half.y, half.y) && InRange(local.z, -half.z, half.z);
}
