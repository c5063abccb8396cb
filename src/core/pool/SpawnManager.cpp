/*
 * Answers the event hub's spawn and despawn requests from two named pools. Handlers are attached
 * while the component is enabled, and each reaches its pool through Projectiles or Ships, which
 * look the pool up when the kept reference is empty. Spawning goes through SpawnFrom, which turns
 * a missing template into an error and a null result.
 */
#include "core/pool/SpawnManager.h"

#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr const char* ProjectilesPool = "Projectiles";
constexpr const char* ShipsPoolName = "Ships";

// Takes the field itself by reference, so a pool found by name stays in the component for later
// calls. A field that is already set wins over the name.
SpawnPool& Kept(Ref<SpawnPool>& kept, const World& world, std::string_view name) {
    if (!kept)
        kept = world.Get<SpawnPools>().Named(name);
    return *kept;
}

}

void SpawnManager::Describe(TypeBuilder<SpawnManager>& type) {
    type.Field("projectilePool", &SpawnManager::projectilePool);
    type.Field("ShipsPool", &SpawnManager::ShipsPool);
}

EventManager::ObjectRef SpawnManager::EventManager_OnRequestSpawnProjectile(EventManager::ObjectRef projectile) {
    return SpawnFrom(Projectiles(), projectile);
}

void SpawnManager::EventManager_OnDespawnProjectile(EventManager::ObjectRef projectile) {
    SpawnPool& pool = Projectiles();
    if (projectile && pool.IsSpawned(*projectile))
        pool.Despawn(*projectile);
}

EventManager::ObjectRef SpawnManager::EventManager_OnRequestEnemy(EventManager::ObjectRef enemy) {
    return SpawnFrom(Ships(), enemy);
}

void SpawnManager::EventManager_OnEnemyRecycle(EventManager::TransformRef ship) {
    if (!ship)
        return;
    SpawnPool& pool = Ships();
    // Moved back under this manager before it is despawned, so the ship no longer hangs on
    // whatever it was attached to.
    ship->GetOwner().SetParent(GetTransform());
    pool.Despawn(ship->GetOwner());
}

void SpawnManager::OnEnabled() {
    EventManager::OnRequestSpawnProjectile.Add(this, &SpawnManager::EventManager_OnRequestSpawnProjectile);
    EventManager::OnDespawnProjectile.Add(this, &SpawnManager::EventManager_OnDespawnProjectile);
    EventManager::OnRequestEnemy.Add(this, &SpawnManager::EventManager_OnRequestEnemy);
    EventManager::OnShipRecycle.Add(this, &SpawnManager::EventManager_OnEnemyRecycle);
}

void SpawnManager::OnFirstFrame() {
    // Called for their side effect: both fields are filled before the first request needs them.
    Projectiles();
    Ships();
}

// Mirrors OnEnabled; a handler added there needs its removal here.
void SpawnManager::OnDisabled() {
    EventManager::OnRequestSpawnProjectile.Remove(this, &SpawnManager::EventManager_OnRequestSpawnProjectile);
    EventManager::OnDespawnProjectile.Remove(this, &SpawnManager::EventManager_OnDespawnProjectile);
    EventManager::OnRequestEnemy.Remove(this, &SpawnManager::EventManager_OnRequestEnemy);
    EventManager::OnShipRecycle.Remove(this, &SpawnManager::EventManager_OnEnemyRecycle);
}

SpawnPool& SpawnManager::Projectiles() {
    return Kept(projectilePool, GetWorld(), ProjectilesPool);
}

SpawnPool& SpawnManager::Ships() {
    return Kept(ShipsPool, GetWorld(), ShipsPoolName);
}

SceneObject* SpawnManager::SpawnFrom(SpawnPool& pool, EventManager::ObjectRef original) const {
    if (!original) {
        LogError("{} was asked to spawn from a template that is gone", LogName());
        return nullptr;
    }
    return &pool.Spawn(*original);
}
