/*
 * Stateless lookups that start from a task's owner or from a given object and return null when
 * nothing is found, so callers must check the result.
 */
#include "ai/tasks/TreeLinks.h"

#include "ai/setup/BehaviorEventListener.h"
#include "ai/setup/BehaviorHelper.h"
#include "combat/vehicles/CharacterShip.h"
#include "engine/base/Log.h"
#include "engine/behavior/Task.h"
#include "engine/behavior/tactical/Damageable.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

Ref<CharacterShip> TreeLinks::Vehicle(const Task& task) {
    const Ref<BehaviorHelper> helper = task.GetOwner().Find<BehaviorHelper>();
    if (!helper) {
        LogWarning("There is no BehaviorHelper in the behavior tree");
        return nullptr;
    }
    // A helper without a RootObject means that the tree sits on the vehicle itself, so the search
    // falls back to the task's owner.
    const Ref<SceneObject> root = helper->RootObject ? helper->RootObject : Ref<SceneObject>(task.GetOwner());
    // A root without a CharacterShip gives null without a log line.
    return root->Find<CharacterShip>();
}

Ref<BehaviorEventListener> TreeLinks::Listener(const Task& task) {
    const Ref<BehaviorEventListener> listener = task.GetOwner().Find<BehaviorEventListener>();
    if (!listener)
        LogWarning("There is no BehaviorEventListener attached to the BehaviorAgent");
    return listener;
}

Ref<Damageable> TreeLinks::DamageableOf(const SceneObject& object) {
    if (const Ref<Damageable> own = object.FindInParents<Damageable>())
        return own;
    // Children come last, and inactive ones count too.
    return object.FindInChildren<Damageable>(Search::IncludeInactive);
}
