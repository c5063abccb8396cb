/*
 * Fires one homing missile per use. OnWake looks up the shell and the airstrike damage, and
 * FireAway launches through Attack, then holds the firing flag until the reload has finished.
 */
#include "combat/weapons/HomingMissileDrop.h"

#include "combat/weapons/shells/Projectile.h"
#include "core/data/Database.h"
#include "core/events/EventManager.h"

using namespace engine;

namespace {

constexpr float AheadWithoutTarget = 100;

}

void HomingMissileDrop::Describe(TypeBuilder<HomingMissileDrop>& type) {
    type.Base<BombDrop>();
    type.Field("damage", &HomingMissileDrop::damage);
}

void HomingMissileDrop::OnWake() {
    if (const Found<Database::Projectile> entry = Database::Instance().GetProjectile(ProjectileType::HomingMissile))
        Bomb = entry->Shell;
    damage = EventManager::RequestSpecialDamage(SpecialType::Airstrike);
}

Routine HomingMissileDrop::FireAway(Ref<Transform> target) {
    isFiring = true;
    Attack(target);
    // The drop reports firing until its reload is over, so that a tree can use it again afterwards.
    Routine reload = Reload();
    co_await std::move(reload);
    isFiring = false;
}

void HomingMissileDrop::Attack(Ref<Transform> target) {
    const Ref<SceneObject> missile = Bomb ? EventManager::RequestSpawnProjectile(Bomb) : nullptr;
    const Ref<Projectile> projectile = missile ? missile->Find<Projectile>() : nullptr;
    // A missing shell, spawned object or Projectile ends the attack quietly; FireAway still waits
    // out the reload.
    if (!projectile)
        return;
    Transform& own = GetTransform();
    projectile->PlaceAt(own.Position());
    // Without a target, the missile gets a point 100 units ahead of the drop as its aim, along
    // with the null target.
    const Vec3 aim = target ? target->Position() : own.Position() + own.Forward() * AheadWithoutTarget;
    projectile->SetProjectile(target, aim, damage, true, nullptr);
}
