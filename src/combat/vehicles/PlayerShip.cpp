/*
 * Takes the player's controls from global events and gathers them in the inputs that the base
 * vehicle holds. The events are heard only between enabling and disabling. Each event adds to what
 * is already there, so several sources can act in one step; Ship::Navigation sets the sums back to
 * zero.
 */
#include "combat/vehicles/PlayerShip.h"

#include "core/events/EventManager.h"

using namespace engine;

// The base class goes first, so the vehicle is registered as the player only after the base has
// initialized it.
void PlayerShip::InitializeShip(::ShipObject& model) {
    CharacterShip::InitializeShip(model);
    EventManager::RegisterPlayer(GetTransform());
}

void PlayerShip::OnEnabled() {
    CharacterShip::OnEnabled();
    EventManager::OnThrottleInputChanged.Add(this, &PlayerShip::EventManager_OnThrottleInputChanged);
    EventManager::OnBrakeInputChanged.Add(this, &PlayerShip::EventManager_OnBrakeInputChanged);
    EventManager::OnSteeringInputChanged.Add(this, &PlayerShip::EventManager_OnSteeringInputChanged);
}

void PlayerShip::OnDisabled() {
    EventManager::OnThrottleInputChanged.Remove(this, &PlayerShip::EventManager_OnThrottleInputChanged);
    EventManager::OnBrakeInputChanged.Remove(this, &PlayerShip::EventManager_OnBrakeInputChanged);
    EventManager::OnSteeringInputChanged.Remove(this, &PlayerShip::EventManager_OnSteeringInputChanged);
    CharacterShip::OnDisabled();
}

// Adds and limits to 0..1: 0.7 followed by 0.5 gives 1, not 1.2.
void PlayerShip::EventManager_OnThrottleInputChanged(float input) {
    throttleInput = Clamp01(throttleInput + input);
}

void PlayerShip::EventManager_OnBrakeInputChanged(float input) {
    brakeInput = Clamp01(brakeInput + input);
}

void PlayerShip::EventManager_OnSteeringInputChanged(float input) {
    steerInput = Clamp(steerInput + input, -1, 1);
}
