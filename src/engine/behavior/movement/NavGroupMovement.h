#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"
#include "engine/navigation/NavAgent.h"

namespace engine {

/// The base of tasks that move several units together, one destination for each: the objects of `agents`, each
/// with a NavAgent on it or below it, taken when the task starts.
class NavGroupMovement : public ActionTask {
public:
    SharedObjects agents;
    SharedFloat speed{10};
    SharedFloat angularSpeed{120};

    static void Describe(TypeBuilder<NavGroupMovement>& type);

    /// Takes the agents anew from `agents`, as at the start.
    void SetUpAgents();

    size_t AgentCount() const { return navAgents.size(); }
    bool SetDestination(size_t index, Vec3 point);
    bool HasArrived(size_t index) const;
    void Stop(size_t index);
    Vec3 Velocity(size_t index) const;

    /// Absent for an agent whose object has gone.
    Ref<Transform> AgentTransform(size_t index) const;
    NavAgent* Agent(size_t index) const;

protected:
    void OnStarted() override { SetUpAgents(); }
    void OnEnded() override;

private:
    std::vector<Ref<NavAgent>> navAgents;
};

}
