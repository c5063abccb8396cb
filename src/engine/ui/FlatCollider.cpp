/*
 * Compares a trigger's rectangle at each late frame with the other colliders under the same root,
 * and reports what has changed since the last comparison.
 */
#include "engine/ui/FlatCollider.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void FlatCollider::Describe(TypeBuilder<FlatCollider>& type) {
    type.Field("Size", &FlatCollider::Size);
    type.Field("IsTrigger", &FlatCollider::IsTrigger);
}

Rect FlatCollider::WorldRect() const {
    // The rectangle is centred on the position and ignores rotation.
    const Vec2 size = Size * Vec2(GetTransform().WorldScale());
    return {Vec2(GetTransform().Position()) - size * 0.5f, size};
}

void FlatBody::OnLateFrame() {
    const Ref<FlatCollider> trigger = GetOwner().Find<FlatCollider>();
    if (!trigger || !trigger->IsTrigger)
        return;

    std::vector<Ref<FlatCollider>> now = GetOwner().Root().FindAllInChildren<FlatCollider>();
    // Rectangles that only share an edge have no common area and do not count. A trigger that
    // stops running drops every collider, so all of them are reported as leaving.
    std::erase_if(now, [&](Ref<FlatCollider> other) {
        const Vec2 shared = other->WorldRect().Intersection(trigger->WorldRect()).size;
        return other == trigger || !other->IsRunning() || !trigger->IsRunning() || shared.x * shared.y <= 0;
    });

    const std::vector<Ref<FlatCollider>> before = std::exchange(inside, now);
    for (const Ref<FlatTriggerListener> listener : GetOwner().FindAll<FlatTriggerListener>()) {
        // Exits go out before enters.
        for (const Ref<FlatCollider> other : before)
            if (std::ranges::find(now, other) == now.end())
                listener->OnFlatExit(other);
        for (const Ref<FlatCollider> other : now)
            if (std::ranges::find(before, other) == before.end())
                listener->OnFlatEnter(*other);
    }
}

}
