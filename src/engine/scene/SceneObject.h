#pragma once

#include "engine/scene/Transform.h"

#include <span>

namespace engine {

class Copier;
class Scene;

/// Whether a search also enters inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named thing in a scene: a transform, components and children. Its parent, or else its scene, owns it.
/// World::CreateObject and World::Spawn make them.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    static void Describe(TypeBuilder<SceneObject>& type);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// The names from the root down, joined by slashes.
    std::string Path() const;
    std::string LogName() const override { return "'" + Path() + "'"; }

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    int Layer() const { return layer; }
    void SetLayer(int value);

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }

    /// The object and all its ancestors are switched on, and it is no template.
    bool IsActive() const { return active; }

    /// Wakes, enables or disables the components of the whole branch before it returns.
    void SetActive(bool value);

    /// Disables and destroys the whole branch at the end of the frame. Until then it goes on as before.
    void Destroy();
    void DestroyAfter(float seconds);

    /// True from the call of Destroy on this object.
    bool IsBeingDestroyed() const { return doomed; }

    Transform& GetTransform() const { return *transform; }
    World& GetWorld() const { return transform->GetWorld(); }
    Scene& GetScene() const { return *scene; }
    bool IsTemplate() const;

    /// Makes the object a root of the scene, at the same place in the world.
    void MoveToScene(Scene& target);

    /// Moves the object's root to the scene that is never unloaded.
    void KeepAcrossScenes();

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root() const { return transform->Root().GetOwner(); }

    /// Copy the list before a loop that changes parents.
    const std::vector<SceneObject*>& Children() const { return children; }

    /// Joins the parent's scene as its last child; without a parent it stays in its scene as a root.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);

    /// True for the ancestor itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    /// The place among the parent's children; an index beyond the end means the last.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Follows a path such as "Turret/Gun" or "../Icon", into inactive objects too.
    Ref<SceneObject> FindChild(std::string_view path) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the component is woken and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }

    Component& Add(const TypeInfo& type);

    /// The first component that is a T, which may be a base class or an interface.
    template <class T>
    Ref<T> Find() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    Ref<T> FindOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? found : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }

    /// Searches go depth first and begin with the object itself. In a template, the objects' own switches count.
    template <class T>
    Ref<T> FindInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> found;
        Visit(search, [&](SceneObject& object) { return !(found = object.Find<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Visit(search, [&](SceneObject& object) { return object.CollectOwn(found), true; });
        return found;
    }

    /// Looks at the object itself and then at each ancestor, active or not.
    template <class T>
    Ref<T> FindInParents() const {
        const Ref<T> own = Find<T>();
        return own || !parent ? own : parent->FindInParents<T>();
    }

    /// Calls the visitor for the object and its descendants while it answers true; false when it was stopped.
    /// The visitor must not change the tree.
    bool Visit(Search search, const std::function<bool(SceneObject&)>& visitor) const;

    /// Calls the described method of this name on each component that has one; false when none has, or the object
    /// is inactive.
    template <class... Args>
    bool Send(std::string_view method, Args... args) {
        const std::array<Argument, sizeof...(Args)> arguments{ArgumentOf(args)...};
        return Deliver(method, arguments);
    }

private:
    friend class ObjectBuilder;
    friend class Scene;
    friend class World;

    /// Dormant objects and components wait for a Refresh before they wake.
    static SceneObject& MakeDormant(Scene& scene, SceneObject* parent);
    Component& AttachDormant(const TypeInfo& type);
    SceneObject& CopyDormant(Scene& target, SceneObject* newParent, Copier& copier) const;

    /// Brings the activity of the branches and their components into line with the switches.
    static void Refresh(std::span<SceneObject* const> branches);
    void Refresh();
    void UpdateActivity(std::vector<Ref<Component>>& changed);

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
    }

    bool Deliver(std::string_view method, std::span<const Argument> arguments);
    void Relink(Scene& target, SceneObject* newParent, Keep keep);
    std::vector<SceneObject*>& Siblings() const;

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;

    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    Transform* transform = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
};

}
