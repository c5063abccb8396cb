#pragma once

#include "combat/weapons/Fireable.h"
#include "core/data/SpecialGun.h"

/// The weapon group of a special turret fitted on a vehicle's gun: it aims and fires by itself.
class TurretController : public Fireable {
public:
    engine::Ref<::SpecialGun> SpecialGun;
    ::TurretType TurretType = ::TurretType::None;

    static void Describe(engine::TypeBuilder<TurretController>& type);
};
