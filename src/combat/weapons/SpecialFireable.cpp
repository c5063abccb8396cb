/*
 * Fires a special power when the hub reports that a power of this object's type was used.
 * FireSpecial turns that event into three aimed torpedo commands or one missile command, and
 * SpawnProjectile obtains the shells and puts them on the layer for their type. Damage starts at a
 * base value on enabling and is then scaled from the main gun by InitializeSpecial.
 */
#include "combat/weapons/SpecialFireable.h"

#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

namespace {

constexpr float BaseDamage = 100;
constexpr float TorpedoFactor = 1.5f;
constexpr float TorpedoReach = 750;
constexpr float TorpedoSpacing = 50;

}

void SpecialFireable::Describe(TypeBuilder<SpecialFireable>& type) {
    type.Base<Fireable>();
    type.Field("SpecialPowerType", &SpecialFireable::SpecialPowerType);
    type.Method("FireSpecial", &SpecialFireable::FireSpecial);
}

void SpecialFireable::OnEnabled() {
    EventManager::OnSpecialUsed.Add(this, &SpecialFireable::EventManager_OnSpecialUsed);
    // Each enabling puts the damage back to 100, so InitializeSpecial has to run afterwards for
    // the main gun's damage to count.
    damage = BaseDamage;
}

void SpecialFireable::OnDisabled() {
    EventManager::OnSpecialUsed.Remove(this, &SpecialFireable::EventManager_OnSpecialUsed);
}

// The amount is ignored: one event gives one call to FireSpecial, whatever number it carries.
void SpecialFireable::EventManager_OnSpecialUsed(SpecialType type, int /*amount*/) {
    if (type == SpecialPowerType)
        FireSpecial();
}

// A main gun damage of 80 gives 120 for torpedoes and 80 for missiles; any other type keeps the
// base damage.
void SpecialFireable::InitializeSpecial(float mainDamage) {
    if (SpecialPowerType == SpecialType::Torpedo)
        damage = TorpedoFactor * mainDamage;
    else if (SpecialPowerType == SpecialType::Missile)
        damage = mainDamage;
}

void SpecialFireable::FireSpecial() {
    const Vec3 position = GetTransform().Position();
    if (SpecialPowerType == SpecialType::Torpedo) {
        const Ref<Camera> camera = Camera::Main(GetWorld());
        const Transform& view = camera ? camera->GetTransform() : GetTransform();
        Vec3 ahead = view.Forward();
        // Dropping the vertical part keeps the centre aim point at this object's own height,
        // however the camera is tilted.
        ahead.y = 0;
        const Vec3 right = view.Right();
        const Vec3 centre = position + ahead * TorpedoReach;
        // The three aim points lie 50 units to the right of the centre, on it, and 50 units to the
        // left.
        for (const float side : {TorpedoSpacing, 0.0f, -TorpedoSpacing})
            OnFireCommand(centre + right * side, nullptr, true);
    } else if (SpecialPowerType == SpecialType::Missile) {
        // A missile is given neither a target nor a point ahead, only this object's own position.
        OnFireCommand(position, nullptr, false);
    }
}

Ref<SceneObject> SpecialFireable::SpawnProjectile() {
    const Ref<SceneObject> instance = shell ? EventManager::RequestSpawnProjectile(shell) : nullptr;
    if (instance)
        SetLayer(*instance);
    return instance;
}

void SpecialFireable::SetLayer(SceneObject& object) {
    const char* layer = SpecialPowerType == SpecialType::Missile ? "EnemyDetection" : "SpecialPower";
    UtilityFunctions::SetLayerRecursively(object, GetWorld().GetLayers().Index(layer));
}
