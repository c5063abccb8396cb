#pragma once

#include "engine/behavior/movement/NavMovement.h"

/// Keeps after its target while fighting it, and turns its side towards the target: it drives after the target
/// whenever that has moved on, and stands when close enough to attack.
class FollowWhenAttacking : public engine::NavMovement {
public:
    engine::SharedBool useTagAndTarget;
    engine::SharedText targetTag;
    engine::SharedObject target;
    engine::SharedFloat moveDistance{2};
    engine::SharedFloat stayWithinDistance;
    engine::SharedFloat standStillAttackDistance{0};

    static void Describe(engine::TypeBuilder<FollowWhenAttacking>& type);

protected:
    void OnStarted() override;
    engine::TaskStatus OnTick() override;

private:
    void ChooseNearest();
    void TurnToAttack(const engine::Transform& aim);

    engine::Vec3 lastTargetPosition;
    engine::Vec3 targetPosition;
    std::vector<engine::Ref<engine::SceneObject>> objects;
    /// The candidates' squared distances at the last choice, and that of the one chosen.
    std::vector<float> objectdistance;
    float lastDistance = 0;
    engine::Ref<engine::SceneObject> attackTarget;
};
