/*
 * Registers its transform as an ally and then spawns the model named by `TankType`, both on the
 * first frame.
 */
#include "ai/units/AllyShip.h"

#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/base/Enum.h"
#include "engine/scene/World.h"

using namespace engine;

void AllyShip::Describe(TypeBuilder<AllyShip>& type) {
    type.Base<Enemy>();
}

// The base version is not called, so this is the whole start-up.
void AllyShip::OnFirstFrame() {
    EventManager::RegisterAlly(GetTransform());
    SpawnShip(EnumName(TankType));
}

void AllyShip::SetShipLayer(SceneObject& model) {
    Taldorin::Utility::UtilityFunctions::SetLayerRecursively(model, GetWorld().GetLayers().Index("Ally"));
}
