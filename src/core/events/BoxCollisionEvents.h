#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"

/// The event that content wires to a trigger: the collider, and true when it came in or false when it left.
using CollisionEvents = engine::WiredEvent<engine::Ref<engine::Collider>, bool>;

/// Tells content of every solid collider that enters or leaves the trigger on its object.
class BoxCollisionEvents : public engine::Component, public engine::ContactListener {
public:
    CollisionEvents OnCollision;

    static void Describe(engine::TypeBuilder<BoxCollisionEvents>& type);

    void OnTriggerEntered(engine::Collider& other) override { OnCollision.Raise(other, true); }
    void OnTriggerLeft(engine::Collider& other) override { OnCollision.Raise(other, false); }
};
