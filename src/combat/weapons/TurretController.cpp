#include "combat/weapons/TurretController.h"

using namespace engine;

void TurretController::Describe(TypeBuilder<TurretController>& type) {
    type.Base<Fireable>();
    type.Field("SpecialGun", &TurretController::SpecialGun);
    type.Field("TurretType", &TurretController::TurretType);
}
