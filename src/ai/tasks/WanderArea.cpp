/*
 * Keeps a unit moving between random destinations; it reports Running on every tick, so something
 * else has to end it. Each tick first checks whether the unit is stuck, then handles arrival and
 * the optional pause, and both paths choose the next place through TrySetTarget.
 */
#include "ai/tasks/WanderArea.h"

#include "engine/math/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Squared, so that no root is needed: 5 units.
constexpr float StuckDistanceSquared = 25;

}

void WanderArea::Describe(TypeBuilder<WanderArea>& type) {
    type.Base<NavMovement>();
    type.Field("stayInRangeOfStartPosition", &WanderArea::stayInRangeOfStartPosition);
    type.Field("minWanderDistance", &WanderArea::minWanderDistance);
    type.Field("maxWanderDistance", &WanderArea::maxWanderDistance);
    type.Field("wanderRate", &WanderArea::wanderRate);
    type.Field("minPauseDuration", &WanderArea::minPauseDuration);
    type.Field("maxPauseDuration", &WanderArea::maxPauseDuration);
    type.Field("targetRetries", &WanderArea::targetRetries);
    type.Field("RepathAfterStandingStill", &WanderArea::RepathAfterStandingStill);
}

void WanderArea::OnStarted() {
    NavMovement::OnStarted();
    startposition = lastPosition = GetTransform().Position();
    timeOnPosition = GetClock().Time() + RepathAfterStandingStill.Get();
}

TaskStatus WanderArea::OnTick() {
    CheckStuck();
    if (!HasArrived())
        return TaskStatus::Running;
    if (maxPauseDuration.Get() <= 0) {
        TrySetTarget();
        return TaskStatus::Running;
    }
    const double now = GetClock().Time();
    // -1 marks an arrival that is not yet recorded. The field starts at 0 with a pause of 0, so
    // the very first destination is chosen without waiting.
    if (destinationReachTime == -1) {
        destinationReachTime = now;
        pauseTime = GetRandom().Range(minPauseDuration.Get(), maxPauseDuration.Get());
    }
    // If no destination is found, the arrival time stays, and the next tick tries again without a
    // new pause.
    if (now >= destinationReachTime + pauseTime && TrySetTarget())
        destinationReachTime = -1;
    return TaskStatus::Running;
}

void WanderArea::CheckStuck() {
    const double now = GetClock().Time();
    if (now <= timeOnPosition)
        return;
    // Moving 4 units since the last check gives 16 and a new destination; 6 units gives 36 and
    // changes nothing.
    if (SquaredLength(GetTransform().Position() - lastPosition) < StuckDistanceSquared)
        TrySetTarget();
    timeOnPosition = now + RepathAfterStandingStill.Get();
    lastPosition = GetTransform().Position();
}

bool WanderArea::TrySetTarget() {
    Vec3 direction = GetTransform().Forward();
    const Vec3 base = stayInRangeOfStartPosition.Get() ? startposition : GetTransform().Position();
    for (int attempt = 0; attempt < targetRetries.Get(); ++attempt) {
        // The drift adds up over the attempts, so later tries stray further from straight ahead.
        // At a rate of 2 it can outweigh the forward vector and turn the unit round.
        direction += GetRandom().InsideUnitSphere() * wanderRate.Get();
        Vec3 candidate =
            base + Normalized(direction) * GetRandom().Range(minWanderDistance.Get(), maxWanderDistance.Get());
        if (SamplePosition(candidate) && SetDestination(candidate))
            return true;
    }
    return false;
}
