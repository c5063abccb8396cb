#pragma once

#include "core/data/Database.h"
#include "core/types/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {
class AudioSource;
}

class Gun;

/// One weapon group of a vehicle: the guns mounted in one gun slot, and what they share: the slot, the shell kind,
/// the damage of a volley, the interval between shots, the reach, a temporary damage bonus and the fire sounds. On
/// a fire command every ready gun fires one pooled shell per muzzle, or hits the target at once when the shell kind
/// has no shell. The derived groups decide when and where to fire. A wreck's groups never fire.
class Fireable : public engine::Component {
public:
    ::SlotType SlotType = ::SlotType::MainGunsA1;

    /// None means that the group never fires.
    ::ProjectileType ProjectileType = ::ProjectileType::None;

    /// Fired by the player's fire input, rather than by itself.
    bool Controllable = false;
    std::vector<engine::Ref<Gun>> Guns;
    std::vector<engine::Ref<engine::AudioClip>> FireClips;

    /// The layers that the player's aim ray hits.
    engine::LayerMask FireLayer;
    bool GlowingProjectile = false;
    engine::Color ProjectileCollor;

    static void Describe(engine::TypeBuilder<Fireable>& type);

    /// The damage of one volley, the least seconds between two shots of a gun, and the group's reach.
    void SetGunValues(float damage, float fireRate, float range, bool useRadiusDamage);

    /// Sets the group up anew after its guns or its shell kind changed.
    virtual void OnMyGunUpdated();

    /// Switches the player's group to glowing shells when its vehicle asks for them.
    void CheckForGlowingAmmo();

    /// A bonus on the damage for that many game seconds; a second bonus replaces the first.
    void IncreaseDamage(float amount, float time);
    void ResetDamage() { damageIncrease = 0; }

    /// One of the fire clips at random, when there are any.
    void PlaySound(float volume, float pitch);
    void InitAudio();

    /// Handed to every shell; hears where it hit.
    void OnHitEnemy(engine::Vec3 point);

    /// Fires when the group has a shell kind.
    virtual void OnFireCommand(engine::Vec3 targetPosition, engine::Ref<engine::Transform> target, bool noSpread);

    /// One volley of every ready gun.
    virtual void Attack(engine::Vec3 targetPosition, engine::Ref<engine::Transform> target, bool noSpread,
                        bool isEnemy);
    virtual bool CanAttack(Gun& gun);
    virtual void OnGunFired() {}

    /// A live shell of the group's kind, on the group's layer; none when the pool gives none.
    virtual engine::Ref<engine::SceneObject> SpawnProjectile();
    virtual void SetLayer(engine::SceneObject& /*object*/) {}

    /// The vehicle that carries the group has been destroyed.
    bool IsWreck() const;

    float Damage() const { return damage; }
    float DamageIncrease() const { return damageIncrease; }
    float FireRate() const { return fireRate; }
    float Range() const { return range; }
    bool UsesDamageRadius() const { return useDamageRadius; }
    engine::Ref<engine::SceneObject> Shell() const { return shell; }

    /// The muzzle points over all the group's guns.
    int BarrelAmount() const { return barrelAmount; }

protected:
    void OnWake() override { InitAudio(); }
    void OnFirstFrame() override { OnMyGunUpdated(); }

    Found<Database::Projectile> gun;
    engine::Ref<engine::SceneObject> shell;
    float fireRate = 0;
    float damage = 0;
    float range = 0;
    float damageIncrease = 0;
    bool useDamageRadius = false;
    engine::Ref<engine::AudioSource> audioSource;
    int barrelAmount = 0;
};
