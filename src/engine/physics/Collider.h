#pragma once

#include "engine/math/Bounds.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class Body;
struct ColliderProxy;

/// Gives its object a shape in the physical world: a solid one, or a trigger that only reports the solid colliders
/// inside it. It belongs to the nearest Body on or above its object. A solid collider without one is scenery, and a
/// move of it may be noticed late: give what moves a kinematic Body.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    static void Describe(TypeBuilder<Collider>& type);

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);

    /// In the object's own space.
    Vec3 Center() const { return center; }

    Ref<Body> FindBody() const;
    Bounds WorldBounds() const;

    /// For a trigger, the solid colliders that were inside it at its last check.
    const std::vector<Ref<Collider>>& Inside() const;

    /// Has the physical world read the collider anew.
    void Reshape();

    virtual Shape MakeShape(Vec3 scale) const = 0;

    /// For the physics module's own use.
    ColliderProxy& Proxy() const;

protected:
    void OnEnabled() override { Reshape(); }
    void OnDisabled() override;
    void OnParentChanged() override { Reshape(); }
    void OnLayerChanged() override { Reshape(); }

private:
    bool trigger = false;
    Vec3 center;
    mutable std::unique_ptr<ColliderProxy> proxy;
};

}
