/*
 * Asks the engine for a child at the given path first, then repeats the whole search inside each
 * child.
 */
#include "core/utility/TransformDeepChildExtension.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

Ref<Transform> TransformDeepChildExtension::FindDeepChild(const Transform& parent, std::string_view name) {
    // A path that leaves the parent, such as "../x", is no descendant.
    if (name.empty() || name.starts_with('.') || name.starts_with('/'))
        return nullptr;
    if (const Ref<SceneObject> child = parent.GetOwner().FindChild(name))
        return child->GetTransform();
    // Branches are searched depth first, so a deep match under an earlier child beats a shallower
    // one under a later child.
    for (const SceneObject* child : parent.GetOwner().Children())
        if (const Ref<Transform> found = FindDeepChild(child->GetTransform(), name))
            return found;
    return nullptr;
}
