#include "combat/weapons/shells/Targets.h"

#include "combat/damage/Health.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

/// Computer-driven vehicles, enemies and allies alike, carry a component derived from the vehicle class "Enemy".
bool IsComputerDriven(const SceneObject& object) {
    for (const auto& component : object.Components())
        for (const TypeInfo* type = component->GetTypeInfo(); type; type = type->base)
            if (type->name == "Enemy")
                return true;
    return false;
}

}

bool Targets::IsFoe(const SceneObject& root) {
    const World& world = root.GetWorld();
    return root.Tag() != "Ally" && root.Tag() != "Player" && root.Layer() != world.GetLayers().Index("Ally") &&
           IsComputerDriven(root);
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
        if (&object.GetTransform() != except.Get() && health->IsAlive() && IsFoe(object))
            return object.GetTransform();
    }
    return nullptr;
}
