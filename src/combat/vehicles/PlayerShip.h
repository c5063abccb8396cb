#pragma once

#include "combat/vehicles/CharacterShip.h"

/// A vehicle that the player drives: it loads its saved record when it is built, announces itself as the player,
/// and keeps the player's throttle, brake and steering.
class PlayerShip : public CharacterShip {
public:
    bool IsPlayerController() const override { return true; }
    void InitializeShip(::ShipObject& model) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void EventManager_OnThrottleInputChanged(float input);
    void EventManager_OnBrakeInputChanged(float input);
    void EventManager_OnSteeringInputChanged(float input);
};
