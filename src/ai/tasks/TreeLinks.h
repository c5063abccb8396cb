#pragma once

#include "engine/base/Ref.h"

namespace engine {
class SceneObject;
class Task;
class Damageable;
}
class BehaviorEventListener;
class CharacterShip;

/// What the game's tasks look up on their tree's object: the vehicle that the tree drives, named by its
/// BehaviorHelper, and the fire-order listener. Each logs once when it is missing.
class TreeLinks {
public:
    static engine::Ref<CharacterShip> Vehicle(const engine::Task& task);
    static engine::Ref<BehaviorEventListener> Listener(const engine::Task& task);

    /// The damageable of the object, else of its parents, else of its children.
    static engine::Ref<engine::Damageable> DamageableOf(const engine::SceneObject& object);
};
