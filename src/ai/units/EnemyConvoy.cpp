/*
 * Fixes the model and the layer of a tank AI unit and leaves its driving to the base class.
 */
#include "ai/units/EnemyConvoy.h"

#include "core/utility/UtilityFunctions.h"
#include "engine/scene/World.h"

using namespace engine;

void EnemyConvoy::Describe(TypeBuilder<EnemyConvoy>& type) {
    type.Base<EnemyTankAI>();
}

// The id passed in has no effect.
void EnemyConvoy::SpawnShip(const std::string& /*id*/) {
    EnemyTankAI::SpawnShip("ConvoyTruck");
}

void EnemyConvoy::SetShipLayer(SceneObject& model) {
    Taldorin::Utility::UtilityFunctions::SetLayerRecursively(model, GetWorld().GetLayers().Index("Enemy"));
}
