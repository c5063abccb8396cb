#pragma once

#include "combat/damage/Health.h"
#include "engine/content/WiredEvent.h"
#include "engine/scene/Layers.h"

namespace engine {
class AudioSource;
class Material;
class ParticleEmitter;
}

/// The destruction that every vehicle shares: the guns are bent, an explosion goes off on the ground below, the body
/// chars and burns away through its dissolve material and is then removed, and its physics and guns stop.
class DestroyFxHealth : public Health {
public:
    /// Copied at death; without it the vehicle vanishes at once.
    engine::Ref<engine::Material> DestroyMaterial;
    engine::Ref<engine::SceneObject> Explosion;

    /// What the ray that finds the ground below the vehicle may hit.
    engine::LayerMask ExplosionLayerMask;
    engine::Ref<engine::AudioSource> AudioSource;

    /// Raised by the deaths of the kinds below once the visuals have started.
    engine::WiredEvent<> destroyed;

    /// The body goes on falling and tumbling after death, rather than freezing.
    bool RigidbodyOnDead = false;

    DestroyFxHealth();
    ~DestroyFxHealth() override;

    static void Describe(engine::TypeBuilder<DestroyFxHealth>& type);

    virtual void PlayDeathShaderFx(float duration, float endValue);
    virtual void PlayExplosionParticle();
    virtual void DisableAllPhysics();
    virtual void DamageTheModel();
    virtual void SetDestroyedMaterial();

    engine::Ref<engine::ParticleEmitter> ExplosionParticle() const { return explosionParticle; }

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

    /// Stops the vehicle's driving: its vehicle component and its track movement.
    void StopDriving();

    /// What the deaths of enemies and allies share after their announcement: the vehicle stops, its physics go a
    /// moment later, it bends, explodes and burns away, and its collision shell goes three real seconds later.
    void WreckVehicle();

private:
    engine::Routine DisableColliders();

    std::unique_ptr<engine::Material> _NewDestroyMaterial;
    engine::Ref<engine::ParticleEmitter> explosionParticle;
    engine::Ref<engine::SceneObject> explosion;
};
