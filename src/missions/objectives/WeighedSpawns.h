#pragma once

#include "engine/behavior/Variable.h"
#include "engine/scene/Component.h"

class TriggerObject;

/// What the objectives that bring enemies into a mission within a weight budget keep alike: their spawn points,
/// each with a trigger that tells whether it is free; the enemies they fielded, with their weights; and the
/// positions that the enemies make for, shared with the behaviour trees.
class WeighedSpawns {
public:
    struct SpawnPoint {
        engine::Ref<engine::Transform> Location;
        engine::Ref<TriggerObject> Trigger;
    };

    struct SpawnedEnemy {
        engine::Ref<engine::Transform> EnemyTransform;
        int EnemyWeight = 0;
    };

    /// Puts a spawn trigger on each child of the first parent and shares the children of the second as the
    /// enemies' objective positions; either may be absent.
    void Set(engine::World& world, engine::Ref<engine::Transform> spawnPointsParent,
             engine::Ref<engine::Transform> targetPositionsParent);

    /// Makes a copy of the template at the point, under the owner while it is made and free of it after, and
    /// counts its weight.
    engine::SceneObject& Spawn(engine::Component& owner, const engine::SceneObject& original, engine::Vec3 position,
                               engine::Quat rotation, int weight);

    /// Frees the weight of a fielded enemy that has been killed; false for any other unit.
    bool Killed(engine::Ref<engine::Transform> unit);

    float Weight() const { return weight; }
    void ClearWeight() { weight = 0; }
    std::vector<SpawnPoint>& Points() { return points; }
    engine::ObjectList& TargetPositions() { return *targetPositions; }
    /// Shares the objective positions again after they have changed.
    void ShareTargetPositions(engine::World& world);

private:
    std::vector<SpawnPoint> points;
    std::vector<SpawnedEnemy> enemies;
    std::shared_ptr<engine::ObjectList> targetPositions = std::make_shared<engine::ObjectList>();
    float weight = 0;
};
