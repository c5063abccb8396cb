/*
 * Keeps a position on the circle as a fraction of a full turn, changes it in steps and drives to
 * the matching point around the target. The flag hasMoved links the parts: while it is false, the
 * next tick picks an angle and sends the order. Arrivals, target moves and the interval routine
 * clear it, whereas damage sends a new order at once.
 */
#include "ai/tasks/CircleAttack.h"

#include "combat/damage/Health.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

using namespace engine;

namespace {

// A fraction of a full turn, here 36 degrees. At a radius of 30, neighbouring points lie about
// 18.5 units apart.
constexpr float Step = 0.1f;
// Arrived and TargetMoved are squared distances: 25 stands for 5 units.
constexpr float Arrived = 25;
constexpr float TargetMoved = 25;
constexpr int FewestStepsPerSide = 3;
constexpr int MostStepsPerSide = 14;

}

void CircleAttack::Describe(TypeBuilder<CircleAttack>& type) {
    type.Base<NavMovement>();
    type.Field("target", &CircleAttack::target);
    type.Field("CircleRadius", &CircleAttack::CircleRadius);
    type.Field("KeepCircling", &CircleAttack::KeepCircling);
    type.Field("CircleOnInterval", &CircleAttack::CircleOnInterval);
    type.Field("Interval", &CircleAttack::Interval);
    type.Field("NewPositionOnDamage", &CircleAttack::NewPositionOnDamage);
}

Vec3 CircleAttack::TargetPosition() const {
    const Ref<SceneObject> object = target.Get();
    // Without a target the vehicle's own position serves as the centre.
    return object ? object->GetTransform().Position() : GetTransform().Position();
}

Vec3 CircleAttack::CirclePoint(float turn) const {
    // Turn 0 lies on the +z side of the centre. A turn of 0.25 gives about 1.571 radians, so sine
    // 1 and cosine 0, which puts the point one radius along +x. The height is the target's.
    const float radians = turn * 360 * 0.017453292f;
    const Vec3 centre = TargetPosition();
    return {centre.x + std::sin(radians) * CircleRadius.Get(), centre.y,
            centre.z + std::cos(radians) * CircleRadius.Get()};
}

void CircleAttack::OnStarted() {
    NavMovement::OnStarted();
    hasMoved = false;
    // With neither mode on, the vehicle would stop at its first point and stay there until hit or
    // until the target moved.
    if (!KeepCircling.Get() && !CircleOnInterval.Get()) {
        KeepCircling.Set(true);
        LogWarning("Behavoir CircleAttack: no circling method has been chosen, now set to KeepCircling");
    }
    moveToSide = GetRandom().Range(0, 2);
    angle = static_cast<float>(moveToSide);
    changeSideOn = GetRandom().Range(FewestStepsPerSide, MostStepsPerSide + 1);
    lastTargetPosition = TargetPosition();
    startAngle = true;
    objectHealth = GetOwner().Root().FindInChildren<Health>(Search::IncludeInactive);
    if (objectHealth)
        lastHealth = objectHealth->CurrentHealth();
}

void CircleAttack::OnEnded() {
    NavMovement::OnEnded();
    startAngle = true;
}

void CircleAttack::SetAngle() {
    // With changeSideOn at 3, the call that finds three changes counted flips the direction, takes
    // its step the new way and counts as the first of the next run.
    if (timesAnglesChanged == changeSideOn) {
        moveToSide = 1 - moveToSide;
        timesAnglesChanged = 0;
        changeSideOn = GetRandom().Range(FewestStepsPerSide, MostStepsPerSide + 1);
    }
    if (moveToSide == 1) {
        angle -= Step;
        // 0 and 1 are the same point on the circle, so counting down goes on from 1.
        if (angle <= 0)
            angle = 1;
    } else {
        angle += Step;
        if (angle == 1.1f)
            angle = 0;
    }
    ++timesAnglesChanged;
}

void CircleAttack::SetStartAngle() {
    const Vec3 own = GetTransform().Position();
    const Vec3 other = TargetPosition();
    const float degrees = engine::Angle(own, other) * Sign(Dot(own, Cross(Vec3(0, 1, 0), other)));
    angle = Clamp01(degrees);
    startAngle = false;
    ++timesAnglesChanged;
}

void CircleAttack::NextAngle() {
    if (startAngle)
        SetStartAngle();
    else
        SetAngle();
}

void CircleAttack::MoveToCircle() {
    lastCirclePosition = CirclePoint(angle);
    Vec3 point = lastCirclePosition;
    // If sampling succeeds, the adjusted point replaces the computed one. The arrival test
    // measures against lastCirclePosition, so it must hold the point that was really ordered.
    if (SamplePosition(point))
        lastCirclePosition = point;
    SetDestination(lastCirclePosition);
}

Routine CircleAttack::IntervalRoutine() {
    co_await Seconds(Interval.Get());
    NextAngle();
    // No order is sent here; clearing hasMoved lets the following tick send it and start the next
    // wait.
    hasMoved = false;
}

TaskStatus CircleAttack::OnTick() {
    // The search is repeated until a Health turns up, and lastHealth starts from its value at that
    // moment.
    if (!objectHealth) {
        objectHealth = GetOwner().Root().FindInChildren<Health>(Search::IncludeInactive);
        if (objectHealth)
            lastHealth = objectHealth->CurrentHealth();
    }
    const Vec3 targetPosition = TargetPosition();
    // Measured from the place last recorded, not from the last tick, so slow drift adds up: at 2
    // units a tick the third tick triggers it, 36 against 25.
    if (SquaredLength(targetPosition - lastTargetPosition) > TargetMoved) {
        if (CircleOnInterval.Get()) {
            StartRoutine(IntervalRoutine());
            hasMoved = true;
        } else {
            SetAngle();
            hasMoved = false;
        }
        lastTargetPosition = targetPosition;
    }
    if (NewPositionOnDamage.Get() && objectHealth && objectHealth->CurrentHealth() < lastHealth) {
        // Lowering lastHealth makes each loss count once: a drop from 100 to 80 gives one new
        // point, not one every tick.
        lastHealth = objectHealth->CurrentHealth();
        SetAngle();
        MoveToCircle();
    }
    if (!hasMoved) {
        NextAngle();
        MoveToCircle();
        hasMoved = true;
        if (CircleOnInterval.Get())
            StartRoutine(IntervalRoutine());
    }
    if (SquaredLength(GetTransform().Position() - lastCirclePosition) < Arrived) {
        if (KeepCircling.Get()) {
            SetAngle();
            hasMoved = false;
        } else {
            // In interval mode alone, the vehicle waits here until the routine clears hasMoved.
            Stop();
        }
    }
    return TaskStatus::Running;
}
