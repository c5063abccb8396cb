#pragma once

#include "engine/behavior/movement/NavMovement.h"

namespace engine {

/// Goes round the waypoints for ever, in order or at random, pausing at each.
class Patrol : public NavMovement {
public:
    SharedObjects waypoints;
    SharedBool randomPatrol{false};
    SharedFloat waypointPauseDuration{0};

    static void Describe(TypeBuilder<Patrol>& type);

protected:
    void OnStarted() override;
    TaskStatus OnTick() override;

private:
    void GoTo(size_t index);

    size_t waypoint = 0;
    double pauseEnds = -1;
};

}
