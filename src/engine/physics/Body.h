#pragma once

#include "engine/scene/Component.h"

namespace engine {

class BodyProxy;
class Collider;

/// Lets physics move its object, with the colliders on and below it. The transform shows the body between its last
/// two steps; setting the transform's position or rotation puts the body there.
class Body : public Component {
public:
    /// These are read when the body is enabled. The damping is the share of speed lost in a second.
    float Mass = 1;
    Vec3 CenterOfMass;
    float LinearDamping = 0;
    float AngularDamping = 0.05f;
    float Friction = 0.3f;

    /// Contacts and forces never turn the body.
    bool KeepsUpright = false;

    /// Makes it a shell: a ball that stops at the first solid collider on its way, however fast it flies and also
    /// when its transform is moved. It pushes nothing, and rays and triggers do not see it.
    bool Swept = false;

    Body();
    ~Body() override;

    static void Describe(TypeBuilder<Body>& type);

    /// A kinematic body follows its transform, and pushes others without being pushed.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    bool UsesGravity() const { return gravity; }
    void SetGravity(bool value);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);

    /// In radians a second about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// Takes away all motion.
    void Halt();

    /// Puts the body at a place without passing what lies between.
    void Teleport(Vec3 position);

    /// In world space; an impulse acts at once.
    void ApplyImpulse(Vec3 impulse);
    void ApplyImpulse(Vec3 impulse, Vec3 point);

    /// The solid colliders that it touched in the last step.
    const std::vector<Ref<Collider>>& Touching() const;

    /// For the physics module's own use.
    BodyProxy& Proxy() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ReattachColliders();

    bool kinematic = false;
    bool gravity = true;
    mutable std::unique_ptr<BodyProxy> proxy;
};

}
