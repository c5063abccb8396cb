/*
 * Looks up the unit's NavAgent once at creation, hands it the speeds at each start and passes
 * movement orders on to it. A derived task that overrides OnStarted calls this one before it sets
 * a destination, because the agent is given its speeds and resumed here. Without an agent the
 * orders do nothing, SetDestination gives false and the unit counts as arrived.
 */
#include "engine/behavior/movement/NavMovement.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"

namespace engine {

void NavMovement::Describe(TypeBuilder<NavMovement>& type) {
    type.Field("speed", &NavMovement::speed);
    type.Field("angularSpeed", &NavMovement::angularSpeed);
    type.Field("arriveDistance", &NavMovement::arriveDistance);
    type.Field("stopOnTaskEnd", &NavMovement::stopOnTaskEnd);
}

void NavMovement::OnCreated() {
    agent = GetOwner().FindInChildren<NavAgent>(Search::IncludeInactive);
    if (!agent)
        LogWarning("{} finds no NavAgent to move", LogName());
}

void NavMovement::OnStarted() {
    if (!agent)
        return;
    agent->Speed = speed.Get();
    agent->AngularSpeed = angularSpeed.Get();
    agent->Resume();
}

void NavMovement::OnEnded() {
    if (agent && stopOnTaskEnd.Get())
        agent->Stop();
}

bool NavMovement::SetDestination(Vec3 point) {
    return agent && agent->SetDestination(point);
}

bool NavMovement::HasArrived() const {
    if (!agent || !agent->HasPath() || !agent->IsOnMesh())
        return true;
    // The larger distance decides: with an `arriveDistance` of 0.2 and a StoppingDistance of 1,
    // the unit has arrived once 1 remains.
    return !agent->IsPathPending() &&
           agent->RemainingDistance() <= std::max(arriveDistance.Get(), agent->StoppingDistance);
}

void NavMovement::Stop() {
    if (agent)
        agent->Stop();
}

bool NavMovement::SamplePosition(Vec3& point) const {
    // The reach is twice the agent's height, so 4 for a height of 2, and plain 2 without an agent.
    // The point is changed only when a place is found.
    const float reach = agent ? agent->Height * 2 : 2;
    const auto found = GetWorld().Get<Navigation>().SamplePosition(point, reach);
    if (found)
        point = *found;
    return found.has_value();
}

Vec3 NavMovement::Velocity() const {
    return agent ? agent->Velocity() : Vec3();
}

}
