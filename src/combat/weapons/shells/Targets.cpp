/*
 * Sorts living foes from everything else by tag, layer and Health. FirstLivingEnemy walks the
 * world's Health components and leaves the question of sides to IsFoe, while IsDead tells a caller
 * when a target it holds is no longer worth keeping.
 */
#include "combat/weapons/shells/Targets.h"

#include "combat/damage/Health.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

using namespace engine;

// Tags are tested first, so an ally is refused even when one of its colliders lies on the enemy
// layer.
bool Targets::IsFoe(const SceneObject& root) {
    if (root.Tag() == "Ally" || root.Tag() == "Player")
        return false;
    // Enemy vehicles lie on the layer that the player's fire meets; allies and scenery do not.
    const int enemy = root.GetWorld().GetLayers().Index("Enemy");
    if (root.Layer() == enemy)
        return true;
    // A root on another layer still counts through one solid collider below it; a trigger on the
    // enemy layer is not enough.
    for (const Ref<Collider>& collider : root.FindAllInChildren<Collider>())
        if (collider->GetOwner().Layer() == enemy && !collider->IsTrigger())
            return true;
    return false;
}

bool Targets::IsDead(Ref<Transform> target) {
    if (!target)
        return true;
    const Ref<Health> health = target->GetOwner().FindInParents<Health>();
    return !health || !health->IsAlive();
}

Ref<Transform> Targets::FirstLivingEnemy(const World& world, Ref<Transform> except) {
    for (const Ref<Health>& health : world.FindAll<Health>()) {
        SceneObject& object = health->GetOwner();
        // With no exception given, no object's transform matches it and nothing is left out.
        if (&object.GetTransform() != except.Get() && health->IsAlive() && IsFoe(object))
            return object.GetTransform();
    }
    return nullptr;
}
