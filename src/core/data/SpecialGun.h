#pragma once

#include "core/types/GameEnums.h"
#include "core/utility/ResourceProperty.h"

/// A special turret that can be fitted to a player's vehicle. Its damage and fire rate are fractions of the limits
/// below.
class SpecialGun : public engine::Asset {
public:
    static constexpr float MAX_DAMAGE = 600;
    static constexpr float MIN_DAMAGE = 0;

    /// Seconds between shots: none at the best rate, ten at the worst.
    static constexpr float MAX_FIRE_RATE = 0;
    static constexpr float MIN_FIRE_RATE = 10;

    /// What a vehicle's saved record names it by.
    std::string ID;
    std::string Name;
    std::string Description;
    float FireRate = 0;
    float FireRateUI = 0;
    float Damage = 0;
    float DamageUI = 0;

    /// Seconds that it fires once set off, and before it can be set off again.
    int Duration = 0;
    int CoolDown = 0;
    ::CurrencyType CurrencyType = ::CurrencyType::HardCurrency;
    int Price = 0;
    ::TurretType TurretType = ::TurretType::None;
    ::ProjectileType ProjectileType = ::ProjectileType::None;
    Taldorin::Utility::ResourceSprite Sprite;
    Taldorin::Utility::ResourceGameObject Prefab;

    static void Describe(engine::TypeBuilder<SpecialGun>& type);

    /// The damage of one hit.
    float CalculateDamage() const { return Damage * MAX_DAMAGE; }

    /// The seconds between two shots.
    float CalculateFireRate() const { return MIN_FIRE_RATE - FireRate * MIN_FIRE_RATE; }
};
