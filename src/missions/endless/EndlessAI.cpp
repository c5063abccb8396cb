/*
 * Sets up an endless enemy on request: the wave runner sends SetEnemy by name, and the vehicle is
 * built from the values it passes.
 */
#include "missions/endless/EndlessAI.h"

#include "ai/fire/EnemyFireable.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void EndlessAI::Describe(TypeBuilder<EndlessAI>& type) {
    type.Base<EnemyTankAI>();
    type.Field("diffModifier", &EndlessAI::diffModifier);
    type.Method("SetEnemy", &EndlessAI::SetEnemy);
}

void EndlessAI::SetEnemy(::TankType type, float statsModifier, bool hasAimbot) {
    // Type and strength must be set before the vehicle is built, and the guns can be found only
    // afterwards.
    TankType = type;
    diffModifier = statsModifier;
    SpawnAndRegister();
    if (hasAimbot)
        AimAsVeteran(GetOwner());
}

void EndlessAI::AimAsVeteran(SceneObject& vehicle) {
    for (const Ref<EnemyFireable>& group : vehicle.FindAllInChildren<EnemyFireable>(Search::IncludeInactive))
        group->SetDifficulty(DifficultyType::Veteran);
}
