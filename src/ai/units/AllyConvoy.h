#pragma once

#include "ai/units/EnemyTankAI.h"

/// An allied convoy truck that the enemies hunt: the convoy truck's model on the allies' layer, registered as an
/// ally, and optionally a place that the battle's objectives point at.
class AllyConvoy : public EnemyTankAI {
public:
    /// Adds the truck to the global list "ObjectivePositions".
    bool AddToGlobalObjectivePositions = false;

    static void Describe(engine::TypeBuilder<AllyConvoy>& type);

    void SpawnShip(const std::string& id) override;
    void InitializeShip(::ShipObject& model) override;
    void Register() override;

protected:
    void SetShipLayer(engine::SceneObject& model) override;
};
