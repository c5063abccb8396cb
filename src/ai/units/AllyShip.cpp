#include "ai/units/AllyShip.h"

#include "core/events/EventManager.h"
#include "engine/base/Enum.h"

using namespace engine;

void AllyShip::Describe(TypeBuilder<AllyShip>& type) {
    type.Base<Enemy>();
}

void AllyShip::OnFirstFrame() {
    EventManager::RegisterAlly(GetTransform());
    SpawnShip(EnumName(TankType));
}

void AllyShip::SetShipLayer(SceneObject& model) {
    PutOnLayer(model, "Ally");
}
