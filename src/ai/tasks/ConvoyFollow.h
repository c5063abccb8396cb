#pragma once

#include "engine/behavior/movement/NavMovement.h"

/// What the convoy truck and its defenders share: they keep after a target, driving on whenever it has moved at
/// least `moveDistance`, and stopping within `stopDistance` of it.
class ConvoyFollow : public engine::NavMovement {
public:
    engine::SharedObject target;
    engine::SharedFloat moveDistance{2};
    engine::SharedFloat stopDistance;

    static void Describe(engine::TypeBuilder<ConvoyFollow>& type);

protected:
    void OnStarted() override;

    /// One tick of following.
    void Follow();

    engine::Vec3 lastTargetPosition;
    bool hasMoved = false;
};
