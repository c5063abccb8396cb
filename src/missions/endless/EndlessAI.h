#pragma once

#include "ai/units/EnemyTankAI.h"

/// An enemy tank of the endless mode. The wave runner sets it up as it spawns it, with the model of its row and the
/// strength of the wave, in place of the mission's difficulty; from then on it drives as any computer-driven tank.
class EndlessAI : public EnemyTankAI {
public:
    float diffModifier = 1;

    static void Describe(engine::TypeBuilder<EndlessAI>& type);

    /// Builds the vehicle of the type at the given strength and announces it. With `hasAimbot` its guns lead their
    /// shots at the player.
    void SetEnemy(::TankType type, float statsModifier, bool hasAimbot);

    float GetDifficultyModifier() override { return diffModifier; }

    /// Has every gun group of the vehicle aim as on Veteran, where fire control leads its shots.
    static void AimAsVeteran(engine::SceneObject& vehicle);

protected:
    /// Waits for SetEnemy rather than building the vehicle by itself.
    void OnFirstFrame() override {}
};
