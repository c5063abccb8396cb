#pragma once

#include "engine/scene/Component.h"

/// Carries the fire order from a combatant's targeting tasks to the weapon groups of its vehicle, which listen.
class BehaviorEventListener : public engine::Component {
public:
    engine::Event<engine::Ref<engine::Transform>> OnShipAttack;

    static void Describe(engine::TypeBuilder<BehaviorEventListener>& type);

    /// Orders an attack on the target; nothing happens when nobody listens.
    void ShipAttack(engine::Ref<engine::SceneObject> target);
};
