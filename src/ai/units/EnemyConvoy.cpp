#include "ai/units/EnemyConvoy.h"

using namespace engine;

void EnemyConvoy::Describe(TypeBuilder<EnemyConvoy>& type) {
    type.Base<EnemyTankAI>();
}

void EnemyConvoy::SpawnShip(const std::string& /*id*/) {
    EnemyTankAI::SpawnShip("ConvoyTruck");
}

void EnemyConvoy::SetShipLayer(SceneObject& model) {
    PutOnLayer(model, "Enemy");
}
