/*
 * Chases a target and keeps turning the unit as it goes. Starting the task gathers the candidates
 * if useTagAndTarget is set; a tick then makes the nearest of them the target, decides between
 * driving and stopping, and turns the unit. lastTargetPosition carries over between ticks: a new
 * destination is due once the target is moveDistance or more away from it. The task reports
 * Running on every tick and so does not end by itself.
 */
#include "ai/tasks/FollowWhenAttacking.h"

#include "engine/math/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void FollowWhenAttacking::Describe(TypeBuilder<FollowWhenAttacking>& type) {
    type.Base<NavMovement>();
    type.Field("useTagAndTarget", &FollowWhenAttacking::useTagAndTarget);
    type.Field("targetTag", &FollowWhenAttacking::targetTag);
    type.Field("target", &FollowWhenAttacking::target);
    type.Field("moveDistance", &FollowWhenAttacking::moveDistance);
    type.Field("stayWithinDistance", &FollowWhenAttacking::stayWithinDistance);
    type.Field("standStillAttackDistance", &FollowWhenAttacking::standStillAttackDistance);
}

void FollowWhenAttacking::OnStarted() {
    NavMovement::OnStarted();
    // Starts from a place the target is not at, so that the first tick sees a move and sets a
    // destination. With moveDistance 2 the offset is 3 on each axis, about 5.2 long.
    if (const Ref<SceneObject> object = target.Get())
        lastTargetPosition = object->GetTransform().Position() + Vec3(1) * (moveDistance.Get() + 1);
    if (useTagAndTarget.Get()) {
        objects.push_back(target.Get());
        for (const Ref<SceneObject>& each : GetWorld().FindAllByTag(targetTag.Get()))
            objects.push_back(each);
    }
}

void FollowWhenAttacking::ChooseNearest() {
    attackTarget = nullptr;
    objectdistance.clear();
    for (const Ref<SceneObject>& each : objects) {
        if (!each)
            continue;
        const float distance =
            objectdistance.emplace_back(SquaredLength(each->GetTransform().Position() - GetTransform().Position()));
        if (!attackTarget || distance < lastDistance) {
            attackTarget = each;
            lastDistance = distance;
        }
    }
    if (attackTarget)
        target.Own(attackTarget);
}

TaskStatus FollowWhenAttacking::OnTick() {
    if (useTagAndTarget.Get())
        ChooseNearest();
    const Ref<SceneObject> object = target.Get();
    if (!object)
        return TaskStatus::Running;
    targetPosition = object->GetTransform().Position();
    const float step = moveDistance.Get();
    if (Distance(targetPosition, lastTargetPosition) >= step) {
        SetDestination(targetPosition);
        lastTargetPosition = targetPosition;
    } else if (Distance(GetTransform().Position(), targetPosition) < step) {
        // With moveDistance 4 and standStillAttackDistance 3, a unit 2 away stops and one 3.5 away
        // drives on; from 4 upwards the earlier destination stands.
        if (Distance(GetTransform().Position(), targetPosition) < standStillAttackDistance.Get()) {
            Stop();
        } else {
            SetDestination(targetPosition);
            lastTargetPosition = targetPosition;
        }
    }
    TurnToAttack(object->GetTransform());
    return TaskStatus::Running;
}

void FollowWhenAttacking::TurnToAttack(const Transform& aim) {
    Transform& own = GetTransform();
    const float x = own.PointToLocal(aim.Position()).x;
    // The sign of the target's local x tells on which side it lies. The turn that carries that
    // axis onto the target's forward direction is approached by a fraction per tick: speed 10 at
    // 0.02 seconds gives 0.04.
    const Vec3 side = x < 0 ? -Axis::Right : x > 0 ? Axis::Right : Vec3(0);
    const Quat turn = FromToRotation(side, aim.Forward());
    own.SetRotation(Lerp(own.Rotation(), turn, speed.Get() / 5 * DeltaTime()));
}
