#pragma once

#include "engine/scene/Component.h"

/// The limits of the player's vehicle stats, which are fractions in 0..1, and the mapping of the speed stat onto the
/// vehicle's wheels.
class SetVehicleStats : public engine::Component {
public:
    static constexpr float MIN_SPEED = 5;
    static constexpr float MAX_SPEED = 15;
    static constexpr float TIRE_GRIP_MIN = 1.5f;
    static constexpr float TYRE_GRIP_MAX = 3.0f;
    static constexpr float BRAKE_FORCE_MIN = 20000;
    static constexpr float BRAKE_FORCE_MAX = 60000;
    static constexpr float STEERING_LIMIT_MIN = 2.0f;
    static constexpr float STEERING_LIMIT_MAX = 1.1f;
    static constexpr float ANTI_ROLL_MIN = 0.2f;
    static constexpr float ANTI_ROLL_MAX = 0.5f;
    static constexpr float MIN_ARMOR = 35;
    static constexpr float MAX_ARMOR = 95;
    static constexpr float MIN_PRIMARY_DAMAGE = 35;
    static constexpr float MAX_PRIMARY_DAMAGE = 150;
    static constexpr float MIN_AUTOMATIC_DAMAGE = 12;
    static constexpr float MAX_AUTOMATIC_DAMAGE = 55;
    static constexpr float MAX_AIRSTRIKE = 600;

    static void Describe(engine::TypeBuilder<SetVehicleStats>& type);

    /// Sets the wheels' top speeds, grip, brakes, steering limit and anti-roll; the stat is not clamped.
    void PassVehicleSpeed(float vehicleSpeed);

    static float GetArmor(float factor) { return MIN_ARMOR + (MAX_ARMOR - MIN_ARMOR) * factor; }
    static float GetPrimaryDamage(float factor) {
        return MIN_PRIMARY_DAMAGE + (MAX_PRIMARY_DAMAGE - MIN_PRIMARY_DAMAGE) * factor;
    }
    static float GetAutomaticDamage(float factor) {
        return MIN_AUTOMATIC_DAMAGE + (MAX_AUTOMATIC_DAMAGE - MIN_AUTOMATIC_DAMAGE) * factor;
    }
};
