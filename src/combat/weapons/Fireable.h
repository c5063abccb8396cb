#pragma once

#include "core/types/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class Gun;

/// One weapon group of a vehicle: the guns mounted in one gun slot, and what they share: the slot, the shell kind,
/// the damage of a volley, the interval between shots, the reach and the fire sounds.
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

    static void Describe(engine::TypeBuilder<Fireable>& type);

    /// The damage of one volley, the least seconds between two shots of a gun, and the group's reach.
    void SetGunValues(float damage, float fireRate, float range, bool useRadiusDamage);

    /// Sets the group up anew after its guns changed.
    virtual void OnMyGunUpdated();

    float Damage() const { return damage; }
    float FireRate() const { return fireRate; }
    float Range() const { return range; }
    bool UsesDamageRadius() const { return useDamageRadius; }

    /// The muzzle points over all the group's guns.
    int BarrelAmount() const { return barrelAmount; }

protected:
    void OnFirstFrame() override { OnMyGunUpdated(); }

    float fireRate = 0;
    float damage = 0;
    float range = 0;
    bool useDamageRadius = false;
    int barrelAmount = 0;
};
