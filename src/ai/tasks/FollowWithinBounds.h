#pragma once

#include "ai/tasks/ConvoyFollow.h"

/// Follows its target on a leash: when the target strays more than `MoveRadius` from where the unit started, the
/// unit goes home, and it follows again once it is back. A defender keeps to its ground this way.
class FollowWithinBounds : public ConvoyFollow {
public:
    engine::SharedObject Target2;
    engine::SharedObject Targetplayer;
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
    bool returningToStart = false;
    engine::Ref<engine::SceneObject> backupTarget;
};
