/*
 * Keeps one slot in `navAgents` for each entry of `agents`, filled when the task starts, and
 * passes orders and questions by index to the agent in that slot. They all go through Agent, which
 * gives null for an index out of range or an empty slot, and each method has its own answer for
 * that case.
 */
#include "engine/behavior/movement/NavGroupMovement.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void NavGroupMovement::Describe(TypeBuilder<NavGroupMovement>& type) {
    type.Field("agents", &NavGroupMovement::agents);
    type.Field("speed", &NavGroupMovement::speed);
    type.Field("angularSpeed", &NavGroupMovement::angularSpeed);
}

void NavGroupMovement::SetUpAgents() {
    navAgents.clear();
    for (const Ref<SceneObject>& object : agents.Get()) {
        Ref<NavAgent> agent = object ? object->FindInChildren<NavAgent>(Search::IncludeInactive) : nullptr;
        if (agent) {
            // The class reads the two speeds only here, so a later change to the fields waits for
            // the next set-up.
            agent->Speed = speed.Get();
            agent->AngularSpeed = angularSpeed.Get();
            agent->Resume();
        }
        // An entry without an agent still takes a slot, so that an index means the same here as in
        // `agents`: with the second of three missing, the third stays at 2.
        navAgents.push_back(agent);
    }
}

bool NavGroupMovement::SetDestination(size_t index, Vec3 point) {
    NavAgent* agent = Agent(index);
    return agent && agent->SetDestination(point);
}

bool NavGroupMovement::HasArrived(size_t index) const {
    NavAgent* agent = Agent(index);
    // A missing agent counts as arrived, so that a task waiting for the whole group is not held up
    // by it.
    return !agent || agent->HasArrived();
}

void NavGroupMovement::Stop(size_t index) {
    if (NavAgent* agent = Agent(index))
        agent->Stop();
}

Vec3 NavGroupMovement::Velocity(size_t index) const {
    NavAgent* agent = Agent(index);
    return agent ? agent->Velocity() : Vec3();
}

Ref<Transform> NavGroupMovement::AgentTransform(size_t index) const {
    NavAgent* agent = Agent(index);
    return agent ? Ref<Transform>(&agent->GetTransform()) : Ref<Transform>();
}

NavAgent* NavGroupMovement::Agent(size_t index) const {
    return index < navAgents.size() ? navAgents[index].Get() : nullptr;
}

void NavGroupMovement::OnEnded() {
    for (size_t index = 0; index < navAgents.size(); ++index)
        Stop(index);
}

}
