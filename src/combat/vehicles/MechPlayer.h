#pragma once

#include "combat/vehicles/Player.h"

namespace engine {
class Walker;
}

/// The player's walking mech: besides what every player vehicle does, it hurts enemies of listed kinds that it
/// stands on, and rams and pushes them while a boost runs.
class MechPlayer : public Player {
public:
    /// Exact class names of the enemy kinds that take walk-over and ram damage.
    std::vector<std::string> WalkOverDestroyType;
    std::vector<std::string> BoostDestroyType;

    /// A second, at one unit of height above the unit, and at full speed.
    float WalkOverDamage = 100;
    float BoostTouchDamage = 200;

    static void Describe(engine::TypeBuilder<MechPlayer>& type);

    /// For each physics step that the mech goes on touching another collider.
    void CollisionDamage(engine::Transform& other);

    /// Opens the ram for the seconds of real time.
    void EventManager_OnBoost(float duration);

    bool IsRamming() const { return _doboostDamage; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

private:
    engine::Routine EndRam(float seconds);

    bool _doboostDamage = false;
    engine::Ref<engine::Walker> _characterController;
};
