#pragma once

#include "combat/vehicles/Enemy.h"
#include "engine/scene/Layers.h"

namespace engine {
class Animator;
class NavAgent;
}
class Health;

/// A walking mech whose navigation agent moves it along the paths its tree chooses. It drives the walk animation,
/// turns the upper model against the walking direction, plays the death pose, and lets a hit knock it about
/// physically for a few seconds before the agent takes over again.
class EnemyMechAI : public Enemy {
public:
    engine::Ref<engine::NavAgent> Navigator;
    /// Without it hits do not knock the mech about.
    engine::Ref<engine::Transform> GoundPos;
    engine::LayerMask GoundLayerMask;

    static void Describe(engine::TypeBuilder<EnemyMechAI>& type);

    engine::Ref<::Health> Health();
    engine::Ref<engine::Animator> Animator();
    bool GotImpulse() const { return gotImpulse; }

    void AddForce(engine::Vec3 force, engine::Vec3 position) override;
    virtual void OnDeath();

    void AnimtionUpdate();
    void ImpulseUpdate();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    engine::Ref<::Health> _health;
    engine::Ref<engine::Animator> _animator;
    float _smoothAnimDir = 0;
    float _smoothLegs = 0;
    bool gotImpulse = false;
    float impulseTimer = 0;
};
