/*
 * Describes a special gun to the type builder. The stored damage and fire rate are fractions that
 * the class turns into real figures: a Damage of 0.5 gives 300 a hit, and a FireRate of 0.8 gives
 * 10 - 8 = 2 seconds between shots.
 */
#include "core/data/SpecialGun.h"

using namespace engine;

void SpecialGun::Describe(TypeBuilder<SpecialGun>& type) {
    type.Field("ID", &SpecialGun::ID);
    type.Field("Name", &SpecialGun::Name);
    type.Field("Description", &SpecialGun::Description);
    type.Field("FireRate", &SpecialGun::FireRate);
    type.Field("FireRateUI", &SpecialGun::FireRateUI);
    type.Field("Damage", &SpecialGun::Damage);
    type.Field("DamageUI", &SpecialGun::DamageUI);
    type.Field("Duration", &SpecialGun::Duration);
    type.Field("CoolDown", &SpecialGun::CoolDown);
    type.Field("CurrencyType", &SpecialGun::CurrencyType);
    type.Field("Price", &SpecialGun::Price);
    type.Field("TurretType", &SpecialGun::TurretType);
    type.Field("ProjectileType", &SpecialGun::ProjectileType);
    type.Field("Sprite", &SpecialGun::Sprite);
    type.Field("Prefab", &SpecialGun::Prefab);
}
