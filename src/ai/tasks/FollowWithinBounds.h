#pragma once

#include "engine/behavior/movement/NavMovement.h"

/// Follows its target on a leash: when the target strays more than `MoveRadius` from where the unit started, the
/// unit goes home, and it follows again once it is back. A defender keeps to its ground this way.
class FollowWithinBounds : public engine::NavMovement {
public:
    engine::SharedObject target;
    engine::SharedObject Target2;
    engine::SharedObject Targetplayer;
    engine::SharedFloat moveDistance{2};
    engine::SharedFloat stopDistance;
    engine::SharedFloat MoveRadius;
    engine::SharedBool TargetInSight;

    static void Describe(engine::TypeBuilder<FollowWithinBounds>& type);

protected:
    void OnCreated() override;
    void OnStarted() override;
    engine::TaskStatus OnTick() override;

private:
    void PickTarget();
    void CheckLeash();

    float distanceFromStart = 0;
    float targetDistanceFromStart = 0;
    engine::Vec3 startPosition;
    engine::Vec3 lastTargetPosition;
    bool hasMoved = false;
    bool returningToStart = false;
    engine::Ref<engine::SceneObject> backupTarget;
};
