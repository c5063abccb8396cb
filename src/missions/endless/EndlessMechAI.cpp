/*
 * Builds an endless-mode mech on request: SetEnemy stores the type and strength before
 * SpawnAndRegister runs, so both are in place for it, and adjusts the aim only afterwards.
 */
#include "missions/endless/EndlessMechAI.h"

#include "missions/endless/EndlessAI.h"

using namespace engine;

void EndlessMechAI::Describe(TypeBuilder<EndlessMechAI>& type) {
    type.Base<EnemyMechAI>();
    type.Field("diffModifier", &EndlessMechAI::diffModifier);
    type.Method("SetEnemy", &EndlessMechAI::SetEnemy);
}

void EndlessMechAI::SetEnemy(::TankType type, float statsModifier, bool hasAimbot) {
    TankType = type;
    diffModifier = statsModifier;
    SpawnAndRegister();
    if (hasAimbot)
        EndlessAI::AimAsVeteran(GetOwner());
}
