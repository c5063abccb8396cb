#pragma once

#include "ai/units/EnemyMechAI.h"

/// An enemy mech of the endless mode, the walking twin of EndlessAI: the wave runner gives it its model and the
/// wave's strength as it spawns it.
class EndlessMechAI : public EnemyMechAI {
public:
    float diffModifier = 1;

    static void Describe(engine::TypeBuilder<EndlessMechAI>& type);

    /// Builds the mech of the type at the given strength and announces it. With `hasAimbot` its guns lead their
    /// shots at the player.
    void SetEnemy(::TankType type, float statsModifier, bool hasAimbot);

    float GetDifficultyModifier() override { return diffModifier; }

protected:
    /// Waits for SetEnemy rather than building the mech by itself.
    void OnFirstFrame() override {}
};
