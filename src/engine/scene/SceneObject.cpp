/*
 * Keeps the tree of scene objects: ownership, activity, and the building, copying, searching and
 * moving of branches. Objects are made in two stages: the dormant functions link everything
 * without waking it, and a Refresh then works out the activity and wakes the components. SetActive
 * and a change of parent go through the same Refresh. The raw pointers in a parent's child list,
 * or in the scene's root list, are the owning ones, and Siblings picks the list from the object's
 * current parent and scene.
 */
#include "engine/scene/SceneObject.h"

#include "engine/content/Copier.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject::~SceneObject() {
    // Children go before the components, and each stays in the list until its destructor has
    // returned.
    for (; !children.empty(); children.pop_back())
        delete children.back();
    // Last to first, so that the transform outlives the others.
    while (!components.empty())
        components.pop_back();
}

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Field("name", &SceneObject::name);
    type.Field("tag", &SceneObject::tag);
    type.Field("layer", &SceneObject::layer);
    type.Field("active", &SceneObject::activeSelf);
    type.Method("SetActive", &SceneObject::SetActive);
    type.Method("Destroy", &SceneObject::Destroy);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LayerCount)
        throw std::out_of_range(fmt::format("there is no layer {}", value));
    if (std::exchange(layer, value) == value)
        return;
    // FindAll returns a list of its own, so a handler may add components during the loop. Child
    // objects keep their layers.
    for (const Ref<Component> component : FindAll<Component>())
        if (component->awake)
            Guarded(component.Get(), [&] { component->OnLayerChanged(); });
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value)
        Refresh();
}

void SceneObject::Destroy() {
    if (IsTemplate())
        throw std::logic_error(fmt::format("the template '{}' cannot be destroyed", Path()));
    // The flag lets repeated calls queue the object just once.
    if (!std::exchange(doomed, true))
        GetWorld().doomedObjects.emplace_back(this);
}

void SceneObject::DestroyAfter(float seconds) {
    if (seconds <= 0)
        return Destroy();
    GetWorld().GetScheduler().CallAfter(*this, "Destroy", seconds, 0, [this] { Destroy(); });
}

bool SceneObject::IsTemplate() const {
    return scene->HoldsTemplates();
}

void SceneObject::MoveToScene(Scene& target) {
    Relink(target, nullptr, Keep::WorldPose);
}

void SceneObject::KeepAcrossScenes() {
    Root().MoveToScene(GetWorld().GetScenes().Persistent());
}

void SceneObject::SetParent(Ref<Transform> newParent, Keep keep) {
    SceneObject* object = newParent ? &newParent->GetOwner() : nullptr;
    // IsUnder also holds for the object itself, so this rejects both itself and its descendants as
    // parent. A cycle would make Path and the destructor recurse without end.
    if (object && object->IsUnder(*this))
        throw std::logic_error(fmt::format("'{}' cannot be its own ancestor", Path()));
    Relink(object ? *object->scene : *scene, object, keep);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // Erased first, so the index counts places among the others. Moving A of A, B, C to 5 leaves
    // two, clamps to 2 and puts A last.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // Goes on with the rest of the path, or ends at this object if no slash is left. For
    // "Turret/Gun" the step is "Turret" and the rest "Gun". A null object, such as the parent of a
    // root, gives null.
    const auto follow = [&](SceneObject* next) -> Ref<SceneObject> {
        return next && slash != path.npos ? next->FindChild(path.substr(slash + 1)) : next;
    };

    // An empty step stays here, so an empty path finds the object itself. The way through the
    // transform yields a non-const object from this const method.
    if (step.empty() || step == ".")
        return follow(&transform->GetOwner());
    if (step == "..")
        return follow(parent);
    // Siblings may share a name: when the rest of the path fails under one, the next is tried.
    for (SceneObject* child : children)
        if (child->name == step)
            if (const Ref<SceneObject> found = follow(child))
                return found;
    return nullptr;
}

Component& SceneObject::Add(const TypeInfo& type) {
    Component& component = AttachDormant(type);
    component.Refresh();
    return component;
}

bool SceneObject::Visit(Search search, const std::function<bool(SceneObject&)>& visitor) const {
    // The starting object is visited even if inactive. Below it the own switches are tested, not
    // the computed activity, which is false throughout a template. The first false answer ends the
    // whole walk.
    return visitor(transform->GetOwner()) && std::ranges::all_of(children, [&](const SceneObject* child) {
               return (search == Search::ActiveOnly && !child->activeSelf) || child->Visit(search, visitor);
           });
}

SceneObject& SceneObject::MakeDormant(Scene& scene, SceneObject* parent) {
    SceneObject& object = *Create<SceneObject>().release();
    // Scene and parent come first, because Siblings and AttachDormant read them. The list entry
    // takes over the ownership that release gave up.
    object.scene = &scene;
    object.parent = parent;
    object.layer = parent ? parent->layer : 0;
    object.Siblings().push_back(&object);

    object.transform = static_cast<Transform*>(&object.AttachDormant(TypeOf<Transform>()));
    // AttachDormant copied a transform pointer that was still null, so the transform's reference
    // to itself is set afterwards.
    object.transform->ownerTransform = object.transform;
    object.transform->parent = parent ? parent->transform : nullptr;
    return object;
}

Component& SceneObject::AttachDormant(const TypeInfo& type) {
    Component& component = *components.emplace_back(static_cast<Component*>(type.Create().release()));
    component.world = &scene->GetWorld();
    component.owner = this;
    component.ownerTransform = transform;
    return component;
}

SceneObject& SceneObject::CopyDormant(Scene& target, SceneObject* newParent, Copier& copier) const {
    // Taken first: the copy may become a child of its original.
    const std::vector<SceneObject*> originals = children;
    SceneObject& copy = MakeDormant(target, newParent);
    copier.Pair(*this, copy);
    // MakeDormant has already given the copy its transform, so that one is paired and not attached
    // again. The other components are attached in the original's order.
    for (const auto& component : components)
        copier.Pair(*component,
                    component.get() == transform ? *copy.transform : copy.AttachDormant(*component->GetTypeInfo()));
    for (const SceneObject* child : originals)
        child->CopyDormant(target, &copy, copier);
    return copy;
}

void SceneObject::Refresh(std::span<SceneObject* const> branches) {
    // Activity is settled for all branches before any component is refreshed, so a waking
    // component sees the new state of the whole set. The stable sort lets lower type orders go
    // first, even a child's before its parent's, and keeps parents first among equals.
    std::vector<Ref<Component>> changed;
    for (SceneObject* branch : branches)
        branch->UpdateActivity(changed);
    std::ranges::stable_sort(changed, {}, [](Ref<Component> component) { return component->GetTypeInfo()->order; });
    for (const Ref<Component> component : changed)
        component->Refresh();
}

void SceneObject::Refresh() {
    Refresh(std::array{this});
}

void SceneObject::UpdateActivity(std::vector<Ref<Component>>& changed) {
    // A root of the templates is never active, and through it neither is anything below.
    const bool shouldBeActive = activeSelf && (parent ? parent->active : !IsTemplate());
    // An unchanged object ends the walk, since its children depend on it through this flag alone.
    if (std::exchange(active, shouldBeActive) == shouldBeActive)
        return;
    for (const auto& component : components) {
        // Routines stop here, before the OnDisabled calls that Refresh makes later.
        if (!active)
            component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
    for (SceneObject* child : children)
        child->UpdateActivity(changed);
}

bool SceneObject::Deliver(std::string_view method, std::span<const Argument> arguments) {
    bool received = false;
    // Activity and size are read again on each turn, because a called method may deactivate the
    // object or add components.
    for (size_t index = 0; active && index < components.size(); ++index) {
        Component& component = *components[index];
        if (const MethodInfo* found = component.GetTypeInfo()->FindMethod(method)) {
            received = true;
            Guarded(&component, [&] { found->Call(component, arguments); });
        }
    }
    return received;
}

void SceneObject::Relink(Scene& target, SceneObject* newParent, Keep keep) {
    if (&target == scene && newParent == parent)
        return;
    if (target.HoldsTemplates() != IsTemplate())
        throw std::logic_error(fmt::format("'{}' cannot move between a scene and the templates", Path()));

    // Taken before the links change, since the world pose depends on the old parent.
    const Vec3 position = transform->Position();
    const Quat rotation = transform->Rotation();
    const Vec3 scale = transform->WorldScale();
    const bool parentChanges = newParent != parent;

    // Siblings follows the current parent and scene, so the object must leave the old list before
    // they change and join the new one after.
    std::erase(Siblings(), this);
    parent = newParent;
    // Every descendant stores its scene too, inactive ones included; the comma makes the visitor
    // answer true and go on.
    Visit(Search::IncludeInactive, [&](SceneObject& object) { return object.scene = &target, true; });
    Siblings().push_back(this);
    // A root that moves to another scene keeps its pose and activity.
    if (!parentChanges)
        return;

    transform->parent = parent ? parent->transform : nullptr;
    transform->Invalidate();
    if (keep == Keep::WorldPose) {
        // The new parent's scale is divided out: world scale 6 under a parent of scale 2 becomes
        // local scale 3.
        const Vec3 outer = parent ? parent->transform->WorldScale() : Vec3(1);
        transform->SetPose(position, rotation);
        transform->SetLocalScale({Ratio(scale.x, outer.x), Ratio(scale.y, outer.y), Ratio(scale.z, outer.z)});
    }

    // Handlers run once links and pose are final. Refresh comes last, so a branch moved under an
    // inactive parent hears of the move before it is disabled.
    for (const Ref<Component> component : FindAllInChildren<Component>(Search::IncludeInactive))
        if (component->awake)
            Guarded(component.Get(), [&] { component->OnParentChanged(); });
    Refresh();
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

}
