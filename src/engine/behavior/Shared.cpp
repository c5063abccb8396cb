/*
 * Connects the shared fields of tasks to variables. AsShared finds the common base of a field from
 * its described type, and once a tree is attached, Find and Store look the name up on each access,
 * so a change by one task is seen by the next.
 */
#include "engine/behavior/Shared.h"

#include "engine/behavior/BehaviorTree.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/scene/World.h"

#include <typeindex>

namespace engine {

namespace {

template <class T>
std::pair<std::type_index, SharedBase* (*)(void*)> Caster() {
    // A void pointer must be cast to its exact type before it can become a pointer to the base.
    return {typeid(Shared<T>), [](void* field) -> SharedBase* { return static_cast<Shared<T>*>(field); }};
}

}

SharedBase* AsShared(const ValueType& type, void* field) {
    static const std::map<std::type_index, SharedBase* (*)(void*)> casters = {
        Caster<bool>(),           Caster<int>(),       Caster<float>(),
        Caster<std::string>(),    Caster<Vec3>(),      Caster<Ref<SceneObject>>(),
        Caster<Ref<Transform>>(), Caster<ObjectList>()};
    if (type.kind != ValueType::Kind::Record)
        return nullptr;
    const auto found = casters.find(*type.identity);
    return found == casters.end() ? nullptr : found->second(field);
}

const Variable* SharedBase::Find() const {
    if (!tree)
        return nullptr;
    const Variable* own = global ? nullptr : tree->FindVariable(var);
    return own ? own : tree->GetWorld().Get<BehaviorTrees>().FindGlobal(var);
}

void SharedBase::Store(Variable value) const {
    if (!tree)
        return;
    // A name that neither the tree nor the globals have becomes a variable of the tree.
    if (global || (!tree->FindVariable(var) && tree->GetWorld().Get<BehaviorTrees>().FindGlobal(var)))
        tree->GetWorld().Get<BehaviorTrees>().SetGlobal(var, std::move(value));
    else
        tree->SetVariable(var, std::move(value));
}

}
