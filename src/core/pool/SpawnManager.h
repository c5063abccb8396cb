#pragma once

#include "core/events/EventManager.h"
#include "engine/pool/SpawnPool.h"

/// The battle's one answerer of the hub's spawn requests: shells, hits and missiles come from the pool
/// "Projectiles", enemy models and their stand-ins from "Ships". Callers never make or destroy these themselves.
class SpawnManager : public engine::Component {
public:
    /// Looked up again by name whenever the kept one has gone, as with its scene.
    engine::Ref<engine::SpawnPool> projectilePool;
    engine::Ref<engine::SpawnPool> ShipsPool;

    static void Describe(engine::TypeBuilder<SpawnManager>& type);

    /// The caller places and sets up the copy.
    EventManager::ObjectRef EventManager_OnRequestSpawnProjectile(EventManager::ObjectRef projectile);

    /// Ignores an object that the pool has not handed out, or has taken back already.
    void EventManager_OnDespawnProjectile(EventManager::ObjectRef projectile);
    EventManager::ObjectRef EventManager_OnRequestEnemy(EventManager::ObjectRef enemy);
    void EventManager_OnEnemyRecycle(EventManager::TransformRef ship);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    engine::SpawnPool& Projectiles();
    engine::SpawnPool& Ships();
    engine::SceneObject* SpawnFrom(engine::SpawnPool& pool, EventManager::ObjectRef original) const;
};
