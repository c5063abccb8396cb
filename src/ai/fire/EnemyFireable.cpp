/*
 * Turns the behaviour tree's attack orders into shots. An order arrives through BehaviorAgent's
 * OnShipAttack at FireCommand, which checks the range, chooses between the target's position and a
 * lead point, and passes the result to OnFireCommand to fire and turn the guns. The lead point is
 * kept between orders and refreshed at intervals. Subscriptions last from OnEnabled to OnDisabled.
 */
#include "ai/fire/EnemyFireable.h"

#include "ai/setup/BehaviorEventListener.h"
#include "combat/vehicles/Player.h"
#include "combat/weapons/Gun.h"
#include "core/events/EventManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/loading/LoadInScenes.h"

using namespace engine;

namespace {

/// The lead is this share of the distance to the player, along the player's facing.
constexpr float LeadPerDistance = 1.5f / 150;
/// The lead point is worked out again at most this often.
constexpr double LeadRefreshSeconds = 1;

}

void EnemyFireable::Describe(TypeBuilder<EnemyFireable>& type) {
    type.Base<EnemyFireGroup>();
    type.Field("BehaviorAgent", &EnemyFireable::BehaviorAgent);
    type.Field("difficulty", &EnemyFireable::difficulty);
    type.Method("FireCommand", &EnemyFireable::FireCommand);
    type.Method("SetDifficulty", &EnemyFireable::SetDifficulty);
}

void EnemyFireable::OnEnabled() {
    Fireable::OnEnabled();
    if (!BehaviorAgent)
        BehaviorAgent = GetTransform().Root().GetOwner().FindInChildren<BehaviorEventListener>(Search::IncludeInactive);
    if (BehaviorAgent)
        BehaviorAgent->OnShipAttack.Add(this, &EnemyFireable::FireCommand);
    else
        LogWarning("Behaviour agent cannot be found!");
    // The group's own difficulty is a floor: the loaded one can raise it but not lower it.
    if (const Ref<LoadInScenes> scenes = LoadInScenes::UnSafeInstance())
        difficulty = std::max(difficulty, static_cast<::DifficultyType>(scenes->Difficulty));
    // Remembered because SetDifficulty may change the answer before OnDisabled, which must undo
    // exactly what was subscribed here.
    listening = LeadsThePlayer();
    if (listening)
        EventManager::OnRegisterPlayer.Add(this, &EnemyFireable::EventManager_OnRegisterPlayer);
}

void EnemyFireable::OnDisabled() {
    if (BehaviorAgent)
        BehaviorAgent->OnShipAttack.Remove(this, &EnemyFireable::FireCommand);
    if (listening)
        EventManager::OnRegisterPlayer.Remove(this, &EnemyFireable::EventManager_OnRegisterPlayer);
    listening = false;
}

// A null registration clears the player, and GetProjectedPosition then looks one up by tag.
void EnemyFireable::EventManager_OnRegisterPlayer(Ref<Transform> registered) {
    player = registered ? registered->GetOwner().Find<::Player>() : nullptr;
}

// A range of zero or less means no limit, so such a group fires at any distance.
void EnemyFireable::FireCommand(Ref<Transform> target) {
    if (!target)
        return;
    // Beyond the slot's range an order only turns the guns: the range is how far the crew engages, so that an
    // enemy does not shell the player from across the map.
    if (range > 0 && Distance(target->Position(), GetTransform().Position()) > range) {
        TurnGuns(target->Position());
        return;
    }
    Vec3 aim = target->Position();
    if (target->GetOwner().Tag() == "Player")
        aim = GetProjectedPosition(difficulty);
    // A zero vector stands for no lead point, as on Normal before any was worked out, and the shot
    // then goes at the target itself.
    if (aim == Vec3(0))
        aim = target->Position();
    OnFireCommand(aim, nullptr, false);
}

Vec3 EnemyFireable::GetProjectedPosition(::DifficultyType type) {
    if (type == ::DifficultyType::Normal)
        return projectedPosition;
    // Covers a player that registered before this group listened, or a difficulty raised after
    // OnEnabled.
    if (!player)
        if (const Ref<SceneObject> tagged = GetWorld().FindByTag("Player"))
            player = tagged->Find<::Player>();
    if (!player)
        return projectedPosition;
    const double now = GetClock().Time();
    // A point worked out at 12.0 seconds serves every order before 13.0, even if the player has
    // moved on since.
    if (now < projectTime + LeadRefreshSeconds && projectedPosition != Vec3(0))
        return projectedPosition;
    const Transform& aim = player->GetTransform();
    const float distance = Distance(aim.Position(), GetTransform().Position());
    // At 150 units the lead is 1.5 units, at 300 it is 3. It depends on facing and distance, not
    // on speed, so a player standing still is led as well.
    projectedPosition = aim.Position() + aim.Forward() * (distance * LeadPerDistance);
    projectTime = now;
    return projectedPosition;
}

// The target and spread arguments are not used: Fireable gets the point alone, with no target to
// follow.
void EnemyFireable::OnFireCommand(Vec3 targetPosition, Ref<Transform> /*target*/, bool /*noSpread*/) {
    Fireable::OnFireCommand(targetPosition, nullptr, false);
    TurnGuns(targetPosition);
}

// The gun is asked before `all` is tested; the other way round, the first gun to say no would keep
// the later ones from being turned at all.
bool EnemyFireable::LockOnTarget(Ref<Transform> target) {
    bool all = true;
    for (const Ref<Gun>& gun : Guns)
        if (gun)
            all = gun->LockOnTarget(target) && all;
    return all;
}

// As in LockOnTarget, the call comes first so that each gun gets the rotation whatever the others
// answered.
bool EnemyFireable::SetGunRotation(Quat rotation, bool local) {
    bool all = true;
    for (const Ref<Gun>& gun : Guns)
        if (gun)
            all = gun->Rotate(rotation, local) && all;
    return all;
}

bool EnemyFireable::CanHitTarget(Ref<Transform> target, LayerMask layerMask) {
    bool all = true;
    for (const Ref<Gun>& gun : Guns)
        if (gun)
            all = gun->CanHitTarget(target, layerMask) && all;
    return all;
}
