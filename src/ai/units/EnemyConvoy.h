#pragma once

#include "ai/units/EnemyTankAI.h"

/// An enemy convoy truck: always the convoy truck's model, wholly on the enemies' layer.
class EnemyConvoy : public EnemyTankAI {
public:
    static void Describe(engine::TypeBuilder<EnemyConvoy>& type);

    void SpawnShip(const std::string& id) override;

protected:
    void SetShipLayer(engine::SceneObject& model) override;
};
