#pragma once

#include "combat/damage/Death.h"

class Ship;

/// A ship's death: it rolls onto one side, tilting fore or aft, and sinks, fast once the roll is past its mark; the
/// death is over when it lies deep enough, though it goes on sinking.
class ShipDeath : public Death {
public:
    float SinkSpeed = 1;
    float currentSideBank = 0;
    float currentForwardBank = 10;

    /// The vehicle on the root, found a frame after the start when not given.
    engine::Ref<::Ship> shipRoot;

    static void Describe(engine::TypeBuilder<ShipDeath>& type);

    void DoDeath() override;

    bool IsSinking() const { return startSink; }
    bool IsSubmerged() const { return isSubmerged; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine FindShip();

    bool isSubmerged = false;
    float rotationSpeed = 0;
    engine::Ref<engine::Transform> ShipTransform;
    bool startSink = false;
    float desiredSideBank = 0;
    float sinkWhenReachedRotation = 0;
    float shipYside = 0;
    float shipYfrontandBack = 0;
    int SinkOnSide = 1;
    int SinkForwardsOrBackwards = 0;
    float sinkSide = 0;
    bool rotate = true;
    float startY = 0;
    bool complete = false;
};
