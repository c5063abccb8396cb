#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

class Player;

/// The battle's figures, counted from its start: the cash value of the units destroyed, the cash and gold picked up,
/// and the player's vehicle, whose damage is the repair cost. The result screens and the endless waves read them.
class GameStats : public engine::Component {
public:
    static inline engine::Ref<GameStats> Instance;

    int UnitsDestroyed = 0;
    float TotalPickedUpCash = 0;
    float TotalPickedUpGold = 0;
    engine::Ref<::Player> player;

    static void Describe(engine::TypeBuilder<GameStats>& type);

    /// The health the player's vehicle has lost, to the nearest whole number; 0 without a vehicle.
    int DamageCost() const;

protected:
    void OnWake() override;
    void OnDestroyed() override;

private:
    void EventManager_OnPickup(PickupType type, float value);
    void EventManager_OnRegisterPlayer(engine::Ref<engine::Transform> vehicle);
    void EventManager_OnUnitKilled(engine::Ref<engine::Transform> unit);
};
