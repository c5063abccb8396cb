#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Collider;

/// The meeting of two solid colliders. The normal points away from the other one.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;
    /// What the solver pushed the own collider's body with in the step, in newton seconds: along the normal, and
    /// zero for a swept shell, which the solver does not stop.
    Vec3 impulse{};
};

/// A component that also derives from this hears of its object's colliders, and of all those of its object's Body.
/// Calls come after the physics step, once for each pair of colliders, and also while the component is disabled.
/// For what goes on touching, ask Body::Touching or Collider::Inside.
class ContactListener {
public:
    virtual void OnContact(const Contact& /*contact*/) {}

    /// Both the trigger's side and the solid collider's side are told. A collider also leaves when it is disabled
    /// or changes to a layer that does not meet the trigger's, but one that is destroyed goes without a word.
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerLeft(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}
