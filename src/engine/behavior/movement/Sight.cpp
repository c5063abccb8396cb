/*
 * Decides whether a viewer sees something by distance, then angle, then a line cast from the eye
 * to the target's point. The search by layers takes colliders from Physics and puts each candidate
 * that is nearer than the best so far through the test for a single target. The query itself is
 * never changed by these methods.
 */
#include "engine/behavior/movement/Sight.h"

#include "engine/math/Rotation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

/// The two are of one unit: one lies under the other.
bool Related(const SceneObject& a, const SceneObject& b) {
    return a.IsUnder(b) || b.IsUnder(a);
}

}

bool SightQuery::LineOfSight(const Transform& viewer, const SceneObject& target) const {
    const Vec3 eye = viewer.PointToWorld(offset);
    const Vec3 point = target.GetTransform().PointToWorld(targetOffset);
    const auto hit = viewer.GetWorld().Get<Physics>().CastLine(eye, point, ~ignoreLayers);
    // A hit on the target's unit or on the viewer's own does not block the view. The hit's
    // transform is tested beside the collider's owner, and either one belonging to the target is
    // enough.
    return !hit || Related(hit->collider->GetOwner(), target) ||
           (hit->transform && Related(hit->transform->GetOwner(), target)) ||
           Related(hit->collider->GetOwner(), viewer.GetOwner());
}

Ref<SceneObject> SightQuery::Find(const Transform& viewer, const SceneObject& target) const {
    Vec3 direction = target.GetTransform().PointToWorld(targetOffset) - viewer.PointToWorld(offset);
    Vec3 looking = viewer.Forward();
    if (flat) {
        // Depth is dropped before the length is taken, so it affects neither the distance nor the
        // angle.
        direction.z = 0;
        looking = AngleAxis(angleOffset2D, Axis::Forward) * viewer.Up();
    }
    const float distance = glm::length(direction);
    if (distance >= viewDistance)
        return nullptr;
    // The field of view is the full angle, so 90 allows less than 45 to either side. A target
    // almost at the eye gives no usable direction and counts as in view.
    const bool inView = distance < 1e-4f || Angle(direction, looking) < fieldOfViewAngle / 2;
    return inView && LineOfSight(viewer, target) ? Ref<SceneObject>(const_cast<SceneObject*>(&target)) : nullptr;
}

Ref<SceneObject> SightQuery::Find(const Transform& viewer, LayerMask objectLayers) const {
    Ref<SceneObject> nearest;
    float nearestDistance = viewDistance;
    for (const Ref<Collider>& collider :
         viewer.GetWorld().Get<Physics>().Overlap(viewer.PointToWorld(offset), viewDistance, objectLayers)) {
        SceneObject& candidate = collider->GetOwner();
        // The viewer's own colliders can lie within the search as well and would otherwise be its
        // nearest find.
        if (Related(candidate, viewer.GetOwner()))
            continue;
        const float distance = glm::distance(candidate.GetTransform().Position(), viewer.Position());
        // Comparing distances first spares the angle test and the line cast for candidates that
        // cannot win. This distance runs between the objects' positions, while the single test
        // measures between the offset points.
        if (distance < nearestDistance && Find(viewer, candidate)) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}
