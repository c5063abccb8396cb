#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"
#include "engine/navigation/NavAgent.h"

namespace engine {

/// The base of tasks that move their unit over the navigation mesh with the NavAgent on its tree's object or below
/// it. It gives the agent `speed` and `angularSpeed` when it starts, counts the unit as arrived within
/// `arriveDistance`, and stops the agent when it ends if `stopOnTaskEnd` is set.
class NavMovement : public ActionTask {
public:
    SharedFloat speed{10};
    SharedFloat angularSpeed{120};
    SharedFloat arriveDistance{0.2f};
    SharedBool stopOnTaskEnd{true};

    static void Describe(TypeBuilder<NavMovement>& type);

    /// False when the agent is missing, disabled or off the mesh, or the point is nowhere near the mesh.
    bool SetDestination(Vec3 point);
    bool HasArrived() const;
    void Stop();

    /// Moves the point onto the mesh when it lies within the agent's height of it; false when it does not.
    bool SamplePosition(Vec3& point) const;

    Vec3 Velocity() const;
    NavAgent* Agent() const { return agent.Get(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnded() override;

private:
    Ref<NavAgent> agent;
};

}
