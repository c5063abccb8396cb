#pragma once

#include "engine/behavior/movement/NavMovement.h"

/// Roams ahead with some drift, pausing at each destination when asked, optionally around its start point; a unit
/// that has stood on one spot for a while picks a new destination, which gets it out of a jam.
class WanderArea : public engine::NavMovement {
public:
    engine::SharedBool stayInRangeOfStartPosition;
    engine::SharedFloat minWanderDistance{20};
    engine::SharedFloat maxWanderDistance{20};
    engine::SharedFloat wanderRate{2};
    engine::SharedFloat minPauseDuration{0};
    engine::SharedFloat maxPauseDuration{0};
    engine::SharedInt targetRetries{1};
    engine::SharedFloat RepathAfterStandingStill{3};

    static void Describe(engine::TypeBuilder<WanderArea>& type);

protected:
    void OnStarted() override;
    engine::TaskStatus OnTick() override;

private:
    bool TrySetTarget();
    void CheckStuck();

    float pauseTime = 0;
    double destinationReachTime = 0;
    engine::Vec3 startposition;
    engine::Vec3 lastPosition;
    double timeOnPosition = 0;
};
