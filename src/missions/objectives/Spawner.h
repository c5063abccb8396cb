#pragma once

#include "engine/scene/Component.h"

/// Lists the places where a mission's units may appear, by difficulty. It does nothing by itself.
class Spawner : public engine::Component {
public:
    enum class SpawnConditionType { EnemyShips, AllyShips };
    /// What may be spawned.
    enum class SpawnKind { Tank, Mech, Truck, Gun, Aircraft };

    SpawnConditionType SpawnConditionType = SpawnConditionType::EnemyShips;
    SpawnKind SpawnType = SpawnKind::Tank;
    std::string SpawnTag;
    int SpawnIndex = 0;
    std::vector<engine::Ref<engine::Transform>> EasySpawns;
    std::vector<engine::Ref<engine::Transform>> NormalSpawns;
    std::vector<engine::Ref<engine::Transform>> HardSpawns;

    static void Describe(engine::TypeBuilder<Spawner>& type);

    /// Never filled.
    const std::vector<engine::Ref<engine::Transform>>& SpawnedItems() const { return spawnedItems; }

private:
    std::vector<engine::Ref<engine::Transform>> spawnedItems;
};
