#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "engine/scene/Layers.h"

namespace engine {

class SceneObject;
class Transform;

/// What a unit can see: a target within its view distance and field of view, with nothing solid between the eye and
/// the target except on the ignored layers. The eye and the target's point are the offsets in their own spaces.
struct SightQuery {
    Vec3 offset;
    float fieldOfViewAngle = 90;
    float viewDistance = 1000;
    Vec3 targetOffset;
    LayerMask ignoreLayers;

    /// Sees in the plane of x and y, as a flat scene does: the view looks along the viewer's up axis turned by
    /// `angleOffset2D` degrees about z, and depth along z does not count.
    bool flat = false;
    float angleOffset2D = 0;

    /// The target when it is seen; absent when not.
    Ref<SceneObject> Find(const Transform& viewer, const SceneObject& target) const;

    /// The nearest object on the layers that is seen, of those whose colliders lie within the view distance.
    Ref<SceneObject> Find(const Transform& viewer, LayerMask objectLayers) const;

    /// Whether nothing solid but the target itself lies between the eye and the target's point.
    bool LineOfSight(const Transform& viewer, const SceneObject& target) const;
};

}
