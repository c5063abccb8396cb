/*
 * Forwards what scripts and other components ask of an agent to Navigation, which finds the path
 * and moves the object. Enabling enlists the agent and disabling withdraws it. In between,
 * Navigation writes its crowd index and velocities directly, while the destination and the stopped
 * flag are set here and read by each navigation step.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

void NavAgent::Describe(TypeBuilder<NavAgent>& type) {
    type.Field("Speed", &NavAgent::Speed);
    type.Field("AngularSpeed", &NavAgent::AngularSpeed);
    type.Field("Acceleration", &NavAgent::Acceleration);
    type.Field("StoppingDistance", &NavAgent::StoppingDistance);
    type.Field("Radius", &NavAgent::Radius);
    type.Field("Height", &NavAgent::Height);
    type.Field("AvoidancePriority", &NavAgent::AvoidancePriority);
    type.Field("MovesObject", &NavAgent::MovesObject);
    type.Field("TurnsObject", &NavAgent::TurnsObject);
    type.Method("Stop", &NavAgent::Stop);
    type.Method("Resume", &NavAgent::Resume);
    type.Method("ResetPath", &NavAgent::ResetPath);
}

bool NavAgent::SetDestination(Vec3 point) {
    // Navigation is asked before anything is stored, so a refused point leaves the former
    // destination and the stopped flag as they were.
    if (!IsRunning() || !IsOnMesh() || !navigation->RequestDestination(*this, point))
        return false;
    destination = point;
    stopped = false;
    return true;
}

void NavAgent::Stop() {
    if (IsRunning() && IsOnMesh()) {
        stopped = true;
        desiredVelocity = Vec3();
        // The velocity of an agent that does not move its object is measured from the object, so
        // it is left alone.
        if (MovesObject)
            velocity = Vec3();
    }
}

void NavAgent::Resume() {
    if (IsRunning() && IsOnMesh())
        stopped = false;
}

void NavAgent::ResetPath() {
    if (IsRunning() && IsOnMesh()) {
        navigation->ResetDestination(*this);
        destination.reset();
        desiredVelocity = Vec3();
    }
}

bool NavAgent::IsPathPending() const {
    return navigation && navigation->IsPathPending(*this);
}

bool NavAgent::HasArrived() const {
    // While a path is pending the distance is only a straight line, so it does not count yet.
    return !destination || !IsOnMesh() || (!IsPathPending() && RemainingDistance() <= StoppingDistance);
}

float NavAgent::RemainingDistance() const {
    return destination && navigation ? navigation->RemainingDistance(*this) : 0;
}

Vec3 NavAgent::Destination() const {
    return destination.value_or(GetTransform().Position());
}

void NavAgent::OnEnabled() {
    GetWorld().Get<Navigation>().Enlist(*this);
}

void NavAgent::OnDisabled() {
    GetWorld().Get<Navigation>().Withdraw(*this);
}

}
