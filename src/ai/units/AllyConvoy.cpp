/*
 * Reuses the tank AI for a friendly truck: a fixed model is spawned, then its speed and health are
 * filled in from the ship data, and on request the owner joins a list shared by the behaviour
 * trees.
 */
#include "ai/units/AllyConvoy.h"

#include "combat/damage/Health.h"
#include "combat/vehicles/SetVehicleStats.h"
#include "core/data/EnemyShipData.h"
#include "core/data/ShipObject.h"
#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/base/Log.h"
#include "engine/behavior/BehaviorTrees.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void AllyConvoy::Describe(TypeBuilder<AllyConvoy>& type) {
    type.Base<EnemyTankAI>();
    type.Field("AddToGlobalObjectivePositions", &AllyConvoy::AddToGlobalObjectivePositions);
}

// The requested id is ignored, whatever the caller passes.
void AllyConvoy::SpawnShip(const std::string& /*id*/) {
    EnemyTankAI::SpawnShip("ConvoyTruck");
}

void AllyConvoy::InitializeShip(::ShipObject& model) {
    EnemyTankAI::InitializeShip(model);
    // The cast gives null for any other kind of ship data, and then speed and health stay as the
    // base class left them.
    if (const Ref<EnemyShipData> data = dynamic_cast<EnemyShipData*>(model.ShipData.Get())) {
        difficultyModifier = GetDifficultyModifier();
        if (const Ref<SetVehicleStats> stats = setVehicleStats())
            stats->PassVehicleSpeed(data->Speed);
        if (const Ref<Health> health = GetOwner().Find<Health>()) {
            // Set before the reset, which is to start from the new value: 200 health at a modifier
            // of 1.5 gives 300.
            health->StartHealth = data->Health * difficultyModifier;
            health->ResetHealth();
            LogInfo("Health: {}", health->CurrentHealth());
        }
    }
    if (!AddToGlobalObjectivePositions)
        return;
    BehaviorTrees& trees = GetWorld().Get<BehaviorTrees>();
    Variable positions = trees.GetGlobal("ObjectivePositions");
    // The first truck finds no list and makes one; without the SetGlobal below, that new list
    // would stay local to this call.
    if (!positions.AsObjects())
        positions = Variable(std::make_shared<ObjectList>());
    positions.AsObjects()->push_back(GetOwner());
    trees.SetGlobal("ObjectivePositions", positions);
}

void AllyConvoy::Register() {
    EventManager::RegisterAlly(GetTransform());
}

void AllyConvoy::SetShipLayer(SceneObject& model) {
    Taldorin::Utility::UtilityFunctions::SetLayerRecursively(model, GetWorld().GetLayers().Index("Ally"));
}
