#pragma once

#include "engine/behavior/movement/NavMovement.h"

namespace engine {

/// Roams for ever: each new destination lies ahead, drifted to a side by up to `wanderRate`, between the two
/// distances away, and on the mesh.
class Wander : public NavMovement {
public:
    SharedFloat minWanderDistance{20};
    SharedFloat maxWanderDistance{20};
    SharedFloat wanderRate{2};
    SharedInt targetRetries{1};

    static void Describe(TypeBuilder<Wander>& type);

protected:
    void OnStarted() override;
    TaskStatus OnTick() override;

private:
    bool PickDestination();
};

}
