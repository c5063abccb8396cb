#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

/// Decides, on each enemy death in a battle, whether a pickup drops and which: about one death in four drops one,
/// mostly cash, with at most a few gold pickups a battle.
class PickupManager : public engine::Component {
public:
    int maxGoldPickUpsPerLevel = 5;

    static void Describe(engine::TypeBuilder<PickupManager>& type);

    void SelectPickup();
    void EventManager_OnDropPickup(engine::Vec3 position);

    PickupType LastChoice() const { return pickup; }
    int GoldDropped() const { return goldCounter; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    PickupType pickup = PickupType::Cash;
    int getPickup = 0;
    int goldCounter = 0;
};
