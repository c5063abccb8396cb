#include "core/base/Singleton.h"

#include "engine/content/Library.h"

using namespace engine;

namespace Taldorin {

namespace {

Component* FindOn(const SceneObject& object, bool (*isOfType)(Component&)) {
    for (const auto& component : object.Components())
        if (isOfType(*component))
            return component.get();
    return nullptr;
}

Component* KeepFirst(World& world, bool (*isOfType)(Component&)) {
    Component* first = nullptr;
    world.Visit(Search::ActiveOnly, [&](SceneObject& object) {
        Component* found = object.IsBeingDestroyed() ? nullptr : FindOn(object, isOfType);
        if (found && first)
            object.Destroy();
        else if (found)
            first = found;
        return true;
    });
    return first;
}

Component* CopyTemplate(World& world, const std::string& name, bool (*isOfType)(Component&)) {
    const Ref<SceneObject> original = world.GetLibrary().FindTemplate("Singleton/" + name);
    if (!original)
        return nullptr;
    SceneObject& copy = world.Spawn(*original);
    Component* component = FindOn(copy, isOfType);
    if (!component) {
        LogWarning("--------------Unable To Load prefab {}---------------", name);
        copy.Destroy();
    }
    return component;
}

}

SingletonBase& SingletonBase::FindOrMake(const TypeInfo& type, bool (*isOfType)(Component&)) {
    World& world = World::Current();
    Component* component = KeepFirst(world, isOfType);
    if (!component)
        component = CopyTemplate(world, type.name, isOfType);
    if (!component)
        component = &world.CreateObject(type.name).Add(type);
    return static_cast<SingletonBase&>(*component);
}

bool SingletonBase::Claim(Ref<SingletonBase>& instance) {
    if (instance && instance != this) {
        GetOwner().Destroy();
        return false;
    }
    instance = this;
    GetOwner().KeepAcrossScenes();
    InitialiseOnce();
    return true;
}

void SingletonBase::InitialiseOnce() {
    if (!std::exchange(_initialised, true))
        Ini();
}

}
