#include "missions/Vitals.h"

#include "engine/behavior/tactical/Damageable.h"

using namespace engine;

namespace {

Ref<Component> OwnVitals(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (dynamic_cast<Damageable*>(component.get()))
            return component.get();
    return nullptr;
}

}

Ref<Component> FindVitals(const SceneObject& object, bool parents) {
    for (const SceneObject* at = &object; at; at = parents ? at->Parent().Get() : nullptr)
        if (Ref<Component> found = OwnVitals(*at))
            return found;
    return nullptr;
}

bool IsGoneOrDead(const Ref<Transform>& unit, const Ref<Component>& vitals) {
    if (!unit)
        return true;
    const auto* damageable = dynamic_cast<const Damageable*>(vitals.Get());
    return damageable && !damageable->IsAlive();
}
