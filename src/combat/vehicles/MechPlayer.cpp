/*
 * Each physics step passes the colliders that the body touches to CollisionDamage, which looks for
 * an Enemy at or above them and compares its class name with the two lists. A boost event sets the
 * flag that allows ram damage, and EndRam clears it after the boost's real time.
 */
#include "combat/vehicles/MechPlayer.h"

#include "combat/damage/Health.h"
#include "combat/vehicles/Enemy.h"
#include "core/events/EventManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Walker.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

/// Below this height above a unit the mech is beside it, not on it.
constexpr float StandingHeight = 0.3f;

/// The speed of a full-strength ram, the ram's push and its lift.
constexpr float FullRamSpeed = 40;
constexpr float RamImpulse = 750;
constexpr float RamLift = 0.3f;

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}

void MechPlayer::Describe(TypeBuilder<MechPlayer>& type) {
    type.Base<Player>();
    type.Field("WalkOverDestroyType", &MechPlayer::WalkOverDestroyType);
    type.Field("BoostDestroyType", &MechPlayer::BoostDestroyType);
    type.Field("WalkOverDamage", &MechPlayer::WalkOverDamage);
    type.Field("BoostTouchDamage", &MechPlayer::BoostTouchDamage);
}

void MechPlayer::OnEnabled() {
    Player::OnEnabled();
    EventManager::OnBoost.Add(this, &MechPlayer::EventManager_OnBoost);
    _characterController = GetOwner().Find<Walker>();
}

void MechPlayer::OnDisabled() {
    Player::OnDisabled();
    EventManager::OnBoost.Remove(this, &MechPlayer::EventManager_OnBoost);
}

void MechPlayer::OnPhysicsStep() {
    const Ref<Body> body = Rigidbody();
    if (!body)
        return;
    for (const Ref<Collider>& other : body->Touching())
        if (other)
            CollisionDamage(other->GetTransform());
}

void MechPlayer::CollisionDamage(Transform& other) {
    const Ref<Enemy> unit = other.GetOwner().FindInParents<Enemy>();
    if (!unit)
        return;
    // The name of the object's actual class, so listing a base class does not cover the classes
    // derived from it.
    const std::string kind = SimpleTypeName(typeid(*unit));
    const Ref<Health> health = unit->GetOwner().Find<Health>();
    const Transform& own = GetTransform();
    if (Lists(WalkOverDestroyType, kind)) {
        // Measured along the mech's own up axis, so it also holds on a slope. At height 0.5 and
        // 100 damage, a step of 0.02 s deals 1.
        const float height = Dot(own.Position() - unit->GetTransform().Position(), own.Up());
        if (height > StandingHeight && health)
            health->Damage(height * WalkOverDamage * DeltaTime());
    }
    if (_doboostDamage && Lists(BoostDestroyType, kind)) {
        // Speed 20 gives half damage, and anything above 40 is clamped to full. Without a Walker
        // the ram counts as full strength.
        const float speed = _characterController ? Length(_characterController->Velocity()) / FullRamSpeed : 1;
        if (health)
            health->Damage(BoostTouchDamage * Clamp01(speed) * DeltaTime());
        // Normalizing lets the lift tilt the push without making it stronger. A unit without
        // Health is pushed as well.
        unit->AddForce(Normalized(own.Forward() + Vec3(0, RamLift, 0)) * RamImpulse, own.Position());
    }
}

void MechPlayer::EventManager_OnBoost(float duration) {
    _doboostDamage = true;
    StartRoutine(EndRam(duration));
}

Routine MechPlayer::EndRam(float seconds) {
    co_await RealSeconds(seconds);
    _doboostDamage = false;
}
