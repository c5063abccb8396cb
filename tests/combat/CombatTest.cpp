/*
 * Sets up a bare field with pools and a flat ground, and builds the targets, the firer and the
 * shells that combat tests need. Shells are requested through EventManager from the template that
 * the Database holds for their type, and Live counts them among the children of "Pools".
 */
#include "combat/CombatTest.h"

#include "combat/weapons/shells/Projectile.h"
#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/pool/SpawnPool.h"

using namespace engine;

void CombatTest::SetUp() {
    WorldTest::SetUp();
    // The ground box is 2 m thick with its centre at -1, so its top lies at height 0.
    Build(R"([{name: Pools, SpawnPool: {PoolName: Projectiles}, SpawnManager: {}},
              {name: Ships, SpawnPool: {PoolName: Ships}},
              {name: Ground, layer: Ground, BoxCollider: {Size: [4000, 2, 4000], Center: [0, -1, 0]}}])");
    RunFrames();
}

Health& CombatTest::Target(const std::string& name, Vec3 position, float health, const std::string& healthKind) {
    const size_t comma = healthKind.find(',');
    const std::string kind = healthKind.substr(0, comma);
    // The comma stays with the rest: "EnemyHealth, DropPickup: false" becomes the kind
    // "EnemyHealth" and ", DropPickup: false", which then follows StartHealth directly.
    const std::string more = comma == std::string::npos ? "" : healthKind.substr(comma);
    return Build<Health>(fmt::format(R"({{name: {}, tag: Enemy, layer: Enemy, position: [{}, {}, {}],
        Body: {{Kinematic: true}}, {}: {{StartHealth: {}{}}},
        children: [{{name: Colliders, BoxCollider: {{Size: [3, 2.5, 6], Center: [0, 1.25, 0]}}}}]}})",
                                     name, position.x, position.y, position.z, kind, health, more));
}

SceneObject& CombatTest::Firer(Vec3 position) {
    return Build(fmt::format(R"({{name: Firer, tag: Player, layer: Player, position: [{}, {}, {}],
        Body: {{Kinematic: true}}, Health: {{}}, BoxCollider: {{Size: [3, 2.5, 6], Center: [0, 1.25, 0]}},
        children: [{{name: Muzzle, position: [0, 2, 3.5]}}]}})",
                             position.x, position.y, position.z));
}

SceneObject& CombatTest::Fire(ProjectileType type, Transform& muzzle, Vec3 at, float damage, bool radial) {
    const Ref<SceneObject> shell =
        EventManager::RequestSpawnProjectile(Database::Instance().GetProjectile(type)->Shell);
    Taldorin::Utility::UtilityFunctions::SetLayerRecursively(*shell, GetWorld().GetLayers().Index("PlayerFire"));
    // The shell is put at the muzzle before it gets its target and damage, so its flight does not
    // begin from wherever the pool kept it.
    shell->Find<Projectile>()->PlaceAt(muzzle.Position());
    shell->Find<Projectile>()->SetProjectile(muzzle, at, damage, radial, nullptr);
    return *shell;
}

int CombatTest::Live(ProjectileType type) {
    const Ref<SceneObject> shell = Database::Instance().GetProjectile(type)->Shell;
    int live = 0;
    for (SceneObject* copy : GetWorld().FindByName("Pools")->Children())
        live += copy->IsActive() && copy->Name() == shell->Name();
    return live;
}
