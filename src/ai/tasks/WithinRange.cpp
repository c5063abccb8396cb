/*
 * Compares squared lengths, which spares the root, and fails when there is no target.
 */
#include "ai/tasks/WithinRange.h"

#include "engine/scene/Transform.h"

using namespace engine;

void WithinRange::Describe(TypeBuilder<WithinRange>& type) {
    type.Field("Target", &WithinRange::Target);
    type.Field("Distance", &WithinRange::Distance);
    type.Field("DiscardY", &WithinRange::DiscardY);
}

TaskStatus WithinRange::OnTick() {
    const Ref<Transform> target = Target.Get();
    if (!target)
        return TaskStatus::Failure;
    Vec3 offset = target->Position() - GetTransform().Position();
    if (DiscardY)
        offset.y = 0;
    // The limit itself is out of range: an offset of (6, 0, 8) with a Distance of 10 gives 100 >=
    // 100, a Failure.
    return SquaredLength(offset) >= Distance * Distance ? TaskStatus::Failure : TaskStatus::Success;
}
