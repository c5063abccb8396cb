#pragma once

#include "engine/scene/Component.h"

class MoveTrack;

/// A keyboard demo: drives a tank model without physics by the arrow keys, animates its tracks and fires.
class MoveTank : public engine::Component {
public:
    engine::Ref<MoveTrack> leftTrack;
    engine::Ref<MoveTrack> rightTrack;
    float acceleration = 5;
    float currentVelocity = 0;
    float maxSpeed = 25;

    /// Degrees a second.
    float rotationSpeed = 30;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::SceneObject> bulletObject;
    engine::Ref<engine::SceneObject> fireEffect;

    static void Describe(engine::TypeBuilder<MoveTank>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void SetTracks(float trackSpeed, int leftGear, int rightGear);
};
