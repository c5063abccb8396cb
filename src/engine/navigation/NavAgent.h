#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class Navigation;

/// Finds a way over the navigation mesh to a destination and steers round other agents, yielding to those whose
/// priority is more important (lower). An agent that moves its object walks it along the path, as a mech does;
/// one that does not only supplies a desired velocity and follows wherever something else, such as physics, moves
/// its object, as a tank does. Calls on a disabled or off-mesh agent do nothing, and without a path it has arrived.
class NavAgent : public Component {
public:
    float Speed = 10;
    /// Degrees a second at which an agent that moves its object turns it towards its way.
    float AngularSpeed = 120;
    float Acceleration = 20;
    /// How near the destination counts as there.
    float StoppingDistance = 0.5f;
    float Radius = 1;
    float Height = 2;
    /// 0 is the most important; an agent steers only round those whose priority is the same or lower.
    int AvoidancePriority = 50;
    bool MovesObject = true;
    bool TurnsObject = true;

    static void Describe(TypeBuilder<NavAgent>& type);

    /// False when the agent is disabled or off the mesh, or the destination is nowhere near the mesh. The path is
    /// found by the next navigation step.
    bool SetDestination(Vec3 destination);

    /// Halts the agent where it is and keeps its path, which Resume follows on.
    void Stop();
    void Resume();
    bool IsStopped() const { return stopped; }

    /// Forgets the path, so that the agent has arrived.
    void ResetPath();

    bool HasPath() const { return destination.has_value(); }
    bool IsPathPending() const;

    /// True without a path, and within the stopping distance of its end.
    bool HasArrived() const;

    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// The end of the path as it was asked for; the agent's own position without a path.
    Vec3 Destination() const;

    /// Where the agent wants to go this frame, at what speed, after steering round others.
    Vec3 DesiredVelocity() const { return desiredVelocity; }
    Vec3 Velocity() const { return velocity; }

    bool IsOnMesh() const { return crowdIndex >= 0; }

    void SetAvoidancePriority(int priority) { AvoidancePriority = priority; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Navigation;

    Navigation* navigation = nullptr;
    int crowdIndex = -1;
    std::optional<Vec3> destination;
    bool stopped = false;
    Vec3 desiredVelocity;
    Vec3 velocity;
    Vec3 lastPosition;
};

}
