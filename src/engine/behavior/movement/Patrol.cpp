/*
 * Walks the unit from waypoint to waypoint and never finishes by itself. `waypoint` is the index
 * last headed for, and `pauseEnds` the clock time at which the pause there is over, or negative
 * while no pause has begun. OnStarted chooses the first index, and OnTick goes through arrival,
 * pause and the next GoTo.
 */
#include "engine/behavior/movement/Patrol.h"

#include "engine/math/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Patrol::Describe(TypeBuilder<Patrol>& type) {
    type.Base<NavMovement>();
    type.Field("waypoints", &Patrol::waypoints);
    type.Field("randomPatrol", &Patrol::randomPatrol);
    type.Field("waypointPauseDuration", &Patrol::waypointPauseDuration);
}

void Patrol::OnStarted() {
    NavMovement::OnStarted();
    const ObjectList points = waypoints.Get();
    // Starts at the nearest waypoint.
    float nearest = std::numeric_limits<float>::max();
    for (size_t index = 0; index < points.size(); ++index) {
        if (!points[index])
            continue;
        const float distance = glm::distance(points[index]->GetTransform().Position(), GetTransform().Position());
        if (distance < nearest) {
            nearest = distance;
            waypoint = index;
        }
    }
    pauseEnds = -1;
    GoTo(waypoint);
}

TaskStatus Patrol::OnTick() {
    const size_t count = waypoints.Get().size();
    if (count == 0 || !HasArrived())
        return TaskStatus::Running;
    // Set only once for each arrival, as setting it on every tick would keep pushing the end back.
    // With a duration of 0 the unit moves on in the same tick.
    if (pauseEnds < 0)
        pauseEnds = GetClock().Time() + waypointPauseDuration.Get();
    if (GetClock().Time() < pauseEnds)
        return TaskStatus::Running;
    pauseEnds = -1;
    // The added 1 makes a draw of 0 mean the next waypoint instead of the present one. With 4
    // waypoints, a draw of 1 at index 2 gives (2 + 1 + 1) % 4 = 0. A single waypoint leaves
    // nothing to draw from and takes the plain step.
    const size_t next =
        randomPatrol.Get() && count > 1
            ? (waypoint + 1 + static_cast<size_t>(GetRandom().Range(0, static_cast<int>(count) - 1))) % count
            : (waypoint + 1) % count;
    GoTo(next);
    return TaskStatus::Running;
}

void Patrol::GoTo(size_t index) {
    const ObjectList points = waypoints.Get();
    // Kept even when the entry is absent and no destination is given, so that the next step counts
    // on from the gap.
    waypoint = index;
    if (index < points.size() && points[index])
        SetDestination(points[index]->GetTransform().Position());
}

}
