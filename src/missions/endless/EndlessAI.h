#pragma once

#include "combat/vehicles/Enemy.h"

/// An enemy tank of the endless mode. The wave runner sets it up as it spawns it, with the model of its row and the
/// strength of the wave, in place of the mission's difficulty.
class EndlessAI : public Enemy {
public:
    float diffModifier = 1;

    static void Describe(engine::TypeBuilder<EndlessAI>& type);

    /// Builds the vehicle of the type at the given strength and announces it. With `hasAimbot` its guns lead their
    /// shots at the player.
    void SetEnemy(::TankType type, float statsModifier, bool hasAimbot);

    float GetDifficultyModifier() override { return diffModifier; }

protected:
    /// Waits for SetEnemy rather than building the vehicle by itself.
    void OnFirstFrame() override {}
};
