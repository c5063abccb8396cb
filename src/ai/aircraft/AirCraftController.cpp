/*
 * Steers an aircraft by a wanted heading and lets the nose follow it. Orders such as TurnLeft only
 * set a direction; OnPhysicsStep applies it through Turn, which swings the heading and pulls the
 * rotation after it, and then moves the aircraft along the new nose. HeadUp takes the rotation
 * away from the heading: a routine tips the nose while the physics step goes on flying the
 * aircraft forward.
 */
#include "ai/aircraft/AirCraftController.h"

#include "engine/math/Rotation.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

constexpr float BankingGrowth = 600;
constexpr float PullUpDegrees = -45;
constexpr double PullUpSeconds = 5;

}

void AirCraftController::Describe(TypeBuilder<AirCraftController>& type) {
    type.Field("MaxVelocity", &AirCraftController::MaxVelocity);
    type.Field("BankingLimit", &AirCraftController::BankingLimit);
    type.Field("BankingSpeed", &AirCraftController::BankingSpeed);
    type.Field("CurrentBankingSpeed", &AirCraftController::CurrentBankingSpeed);
    type.Field("Throttle", &AirCraftController::Throttle);
    type.Field("MaxThrottle", &AirCraftController::MaxThrottle);
    type.Field("MinThrottle", &AirCraftController::MinThrottle);
    type.Field("Acceleration", &AirCraftController::Acceleration);
    type.Method("TurnLeft", &AirCraftController::TurnLeft);
    type.Method("TurnRight", &AirCraftController::TurnRight);
    type.Method("HeadForward", &AirCraftController::HeadForward);
    type.Method("HeadUp", &AirCraftController::HeadUp);
    type.Method("Accelerate", &AirCraftController::Accelerate);
    type.Method("DeAccelerate", &AirCraftController::DeAccelerate);
}

void AirCraftController::OnFirstFrame() {
    // Starts from the way the aircraft already faces, or the first steps would swing it round to
    // the default +Z heading.
    heading = GetTransform().Forward();
}

void AirCraftController::OnPhysicsStep() {
    Turn(currentDirection);
    heading = Normalized(heading);
    // Velocity is distance per step, so no step time is multiplied in. In straight flight it
    // settles where v = (v + 1) * Throttle: about 2.33 at a throttle of 0.7 and 0.67 at 0.4. At 1
    // it grows by 1 a step until MaxVelocity stops it.
    currentVelocity = ClampLength((currentVelocity + GetTransform().Forward()) * Throttle, MaxVelocity);
    GetTransform().SetPosition(GetTransform().Position() + currentVelocity);
}

void AirCraftController::Turn(BankDirection direction) {
    const float step = DeltaTime();
    if (direction != BankDirection::None) {
        CurrentBankingSpeed += step * BankingGrowth;
        currentBanking += (direction == BankDirection::Right ? 1 : -1) * CurrentBankingSpeed * step;
        const float yaw = BankingSpeed * step * (direction == BankDirection::Left ? -1 : 1);
        // Adding the half-turned heading to the old one gives a direction between the two but a
        // longer vector, which OnPhysicsStep brings back to length one.
        heading = heading + Slerp(AngleAxis(yaw, Axis::Up) * heading, heading, 0.5f);
    }
    // Once HeadUp has run, the rotation is left to PullUp. Until then each step keeps a tenth of
    // the nose's gap to the heading: 10 degrees off becomes 1, then 0.1.
    if (!headingUp && SquaredLength(heading) > 0)
        // From the rotation that faces the heading, so that the aircraft settles on the heading itself.
        GetTransform().SetRotation(Slerp(LookRotation(Normalized(heading)), GetTransform().Rotation(), 0.1f));
}

void AirCraftController::LimitBanking(float& banking) const {
    banking = Clamp(currentBanking, -BankingLimit, BankingLimit);
}

bool AirCraftController::WithinTurnHeading() const {
    return Angle(GetTransform().Forward(), heading) < BankingLimit;
}

void AirCraftController::TurnLeft() {
    CurrentBankingSpeed = BankingSpeed;
    LastDirection = currentDirection;
    currentDirection = BankDirection::Left;
}

void AirCraftController::TurnRight() {
    CurrentBankingSpeed = BankingSpeed;
    LastDirection = currentDirection;
    currentDirection = BankDirection::Right;
}

// The heading stays where the turn left it, so the aircraft settles on that and does not swing
// back to its old course.
void AirCraftController::HeadForward() {
    LastDirection = currentDirection;
    currentDirection = BankDirection::None;
}

void AirCraftController::HeadUp() {
    headingUp = true;
    const Quat from = GetTransform().LocalRotation();
    const Quat to = FromEuler(GetTransform().LocalEuler() + Vec3(PullUpDegrees, 0, 0));
    StartRoutine(PullUp(from, to));
}

Routine AirCraftController::PullUp(Quat from, Quat to) {
    const double start = GetClock().Time();
    while (GetClock().Time() - start < PullUpSeconds) {
        GetTransform().SetLocalRotation(
            Slerp(from, to, static_cast<float>((GetClock().Time() - start) / PullUpSeconds)));
        co_await NextFrame();
    }
    // The loop ends at five seconds without having set the full turn, so the end rotation is set
    // here exactly.
    GetTransform().SetLocalRotation(to);
}

void AirCraftController::Accelerate() {
    // With an Acceleration of 10 and a step of 0.02 seconds the throttle rises by 0.2: 0.4 becomes
    // 0.6, then stops at 0.7. The starting value of 1 lies above that range, so the first call
    // cuts it to 0.7.
    Throttle = Clamp(Throttle + Acceleration * DeltaTime(), MinThrottle, MaxThrottle);
}

void AirCraftController::DeAccelerate() {
    Throttle = Clamp(Throttle - Acceleration * DeltaTime(), MinThrottle, MaxThrottle);
}
