/*
 * Answers whether a target is alive in one of three modes, where TargetPlayerOnly outranks
 * TargetBoth and a single target is the fallback. The damageables found are kept between ticks to
 * spare the search. The modes share these fields, and they differ in what a missing damageable
 * means.
 */
#include "ai/tasks/ObjectIsAlive.h"

#include "ai/tasks/TreeLinks.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/behavior/tactical/Damageable.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void ObjectIsAlive::Describe(TypeBuilder<ObjectIsAlive>& type) {
    type.Field("TargetBoth", &ObjectIsAlive::TargetBoth);
    type.Field("TargetSelf", &ObjectIsAlive::TargetSelf);
    type.Field("TargetPlayerOnly", &ObjectIsAlive::TargetPlayerOnly);
    type.Field("Target", &ObjectIsAlive::Target);
    type.Field("Target2", &ObjectIsAlive::Target2);
}

TaskStatus ObjectIsAlive::OnTick() {
    if (TargetPlayerOnly)
        return PlayerOnly();
    if (TargetBoth)
        return Both();
    return Single();
}

TaskStatus ObjectIsAlive::PlayerOnly() {
    if (!Target2.Get())
        Target2.Set(GetWorld().Get<BehaviorTrees>().GetGlobal("Player").AsObject());
    if (alive2 && !damageable2)
        if (const Ref<SceneObject> player = Target2.Get())
            damageable2 = player->FindInParents<Damageable>();
    // A player without a damageable counts as alive. Setting alive2 back to true also lets the
    // next tick search again, since the search above is skipped while it is false.
    if (!damageable2) {
        alive2 = true;
        return TaskStatus::Success;
    }
    alive2 = damageable2->IsAlive();
    return alive2 ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus ObjectIsAlive::Both() {
    // Nothing sets alive1 back to true, so once Target has been absent in this mode the condition
    // keeps failing.
    if (!Target.Get())
        alive1 = false;
    if (!Target2.Get())
        Target2.Set(GetOwner().Root());
    if (alive1 && alive2 && !damageable1 && !damageable2) {
        if (const Ref<SceneObject> first = Target.Get())
            damageable1 = TreeLinks::DamageableOf(*first);
        if (const Ref<SceneObject> second = Target2.Get())
            damageable2 = TreeLinks::DamageableOf(*second);
    }
    // Unlike in PlayerOnly, a missing damageable counts as dead here.
    alive2 = damageable2 && damageable2->IsAlive();
    return alive1 && alive2 ? TaskStatus::Success : TaskStatus::Failure;
}

TaskStatus ObjectIsAlive::Single() {
    if (TargetSelf)
        Target.Set(GetOwner());
    const Ref<SceneObject> target = Target.Get();
    if (!target)
        return TaskStatus::Failure;
    // The search runs again only when the target changes. Without this the answer would come from
    // the previous target's damageable.
    if (target != lastSeen) {
        damageable1 = TreeLinks::DamageableOf(*target);
        lastSeen = target;
    }
    return damageable1 && damageable1->IsAlive() ? TaskStatus::Success : TaskStatus::Failure;
}
