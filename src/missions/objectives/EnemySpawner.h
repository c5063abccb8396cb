#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

/// Puts one enemy of the database's kind at its own place when it wakes.
class EnemySpawner : public engine::Component {
public:
    TankType Type = TankType::German_PanzerIII;

    static void Describe(engine::TypeBuilder<EnemySpawner>& type);

    bool Spawned() const { return spawned; }

protected:
    void OnWake() override;

private:
    bool spawned = false;
};
