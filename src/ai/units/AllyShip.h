#pragma once

#include "combat/vehicles/Enemy.h"

/// An allied vehicle that stands with the player: registered as an ally, on the allies' layer, with no driver.
class AllyShip : public Enemy {
public:
    static void Describe(engine::TypeBuilder<AllyShip>& type);

protected:
    void OnFirstFrame() override;
    void SetShipLayer(engine::SceneObject& model) override;
};
