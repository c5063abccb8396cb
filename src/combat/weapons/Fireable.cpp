#include "combat/weapons/Fireable.h"

#include "combat/weapons/Gun.h"
#include "engine/scene/Transform.h"

using namespace engine;

void Fireable::Describe(TypeBuilder<Fireable>& type) {
    type.Field("SlotType", &Fireable::SlotType);
    type.Field("ProjectileType", &Fireable::ProjectileType);
    type.Field("Controllable", &Fireable::Controllable);
    type.Field("Guns", &Fireable::Guns);
    type.Field("FireClips", &Fireable::FireClips);
    type.Field("FireLayer", &Fireable::FireLayer);
    type.Method("OnMyGunUpdated", &Fireable::OnMyGunUpdated);
}

void Fireable::SetGunValues(float newDamage, float newFireRate, float newRange, bool useRadiusDamage) {
    damage = newDamage;
    fireRate = newFireRate;
    range = newRange;
    useDamageRadius = useRadiusDamage;
}

void Fireable::OnMyGunUpdated() {
    barrelAmount = 0;
    for (const Ref<Gun>& gun : Guns)
        if (gun)
            barrelAmount += static_cast<int>(gun->FirePositions.size());
}
