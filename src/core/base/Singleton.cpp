/*
 * Settles which object serves as a singleton. FindOrMake searches the scene, then tries the
 * template, then builds an object, while Claim is the step by which a waking component takes the
 * shared reference or gives way. Both work on the same reference, so it may be set before
 * FindOrMake returns.
 */
#include "core/base/Singleton.h"

#include "engine/content/Library.h"

using namespace engine;

namespace Taldorin {

namespace {

Component* FindOn(const SceneObject& object, SingletonBase::IsOfType isOfType) {
    for (const auto& component : object.Components())
        if (isOfType(*component))
            return component.get();
    return nullptr;
}

/// Keeps the first and destroys the objects of the others, which may not have woken yet.
Component* KeepFirst(World& world, SingletonBase::IsOfType isOfType) {
    Component* first = nullptr;
    // Gathered first and destroyed after the walk, so that Visit does not run over objects that
    // are going.
    std::vector<Ref<SceneObject>> duplicates;
    world.Visit(Search::ActiveOnly, [&](SceneObject& object) {
        Component* found = object.IsBeingDestroyed() ? nullptr : FindOn(object, isOfType);
        if (found && first)
            duplicates.emplace_back(object);
        else if (found)
            first = found;
        return true;
    });
    for (const Ref<SceneObject>& duplicate : duplicates)
        duplicate->Destroy();
    return first;
}

Component* CopyTemplate(World& world, const std::string& name, SingletonBase::IsOfType isOfType,
                        Ref<SingletonBase>& instance) {
    const Ref<SceneObject> original = world.GetLibrary().FindTemplate("Singleton/" + name);
    if (!original)
        return nullptr;
    SceneObject& copy = world.Spawn(*original);
    // Looks at the components of the copy itself, not of its children, so the singleton must sit
    // on the template's top object.
    if (Component* component = FindOn(copy, isOfType))
        return component;

    // The template stays as it is, for it may be mended while running; only the useless copy goes, and with it any
    // claim that a component deeper inside it made.
    LogWarning("--------------Unable To Load prefab {}---------------", name);
    if (instance && instance->GetOwner().IsUnder(copy))
        instance = nullptr;
    copy.Destroy();
    return nullptr;
}

}

SingletonBase& SingletonBase::FindOrMake(const TypeInfo& type, IsOfType isOfType, Ref<SingletonBase>& instance) {
    World& world = World::Current();
    Component* component = KeepFirst(world, isOfType);
    if (!component)
        component = CopyTemplate(world, type.name, isOfType, instance);
    if (!component)
        component = &world.CreateObject(type.name).Add(type);
    return static_cast<SingletonBase&>(*component);
}

bool SingletonBase::Claim(Ref<SingletonBase>& instance, bool keepAcrossScenes) {
    // A component that already is the instance passes, so a second claim by it also gives true.
    if (instance && instance != this) {
        GetOwner().Destroy();
        return false;
    }
    // Set before Ini runs, so that a call of Instance from within Ini finds this object instead of
    // starting another search.
    instance = this;
    InitialiseOnce();
    if (keepAcrossScenes)
        GetOwner().KeepAcrossScenes();
    return true;
}

void SingletonBase::InitialiseOnce() {
    // The flag goes up before the call, so Ini does not run again if it leads back here.
    if (!std::exchange(_initialised, true))
        Ini();
}

}
