/*
 * Keeps the unit walking to one drawn point after another, with a new draw at the start and on
 * each tick that finds it arrived. A draw counts only when the mesh has a place near it and the
 * agent accepts that place.
 */
#include "engine/behavior/movement/Wander.h"

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

namespace engine {

void Wander::Describe(TypeBuilder<Wander>& type) {
    type.Base<NavMovement>();
    type.Field("minWanderDistance", &Wander::minWanderDistance);
    type.Field("maxWanderDistance", &Wander::maxWanderDistance);
    type.Field("wanderRate", &Wander::wanderRate);
    type.Field("targetRetries", &Wander::targetRetries);
}

void Wander::OnStarted() {
    NavMovement::OnStarted();
    PickDestination();
}

TaskStatus Wander::OnTick() {
    if (HasArrived())
        PickDestination();
    return TaskStatus::Running;
}

bool Wander::PickDestination() {
    Vec3 direction = GetTransform().Forward();
    // At least one attempt is made, even when `targetRetries` is 0 or less.
    for (int attempt = 0; attempt < std::max(1, targetRetries.Get()); ++attempt) {
        // The drift adds up over the attempts, so a retry can turn further from straight ahead
        // than the one before.
        direction += GetRandom().InsideUnitSphere() * wanderRate.Get();
        // Height is removed before normalizing, so that the drawn distance is measured level.
        Vec3 candidate =
            GetTransform().Position() + Normalized(Vec3(direction.x, 0, direction.z)) *
                                            GetRandom().Range(minWanderDistance.Get(), maxWanderDistance.Get());
        if (SamplePosition(candidate) && SetDestination(candidate))
            return true;
    }
    return false;
}

}
