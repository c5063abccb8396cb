/*
 * Answers a used airstrike by sending in an aircraft or by returning the charge. Events keep the
 * player and the current target up to date, and FireAirstrike fills in whichever is absent before
 * it checks the target, the interval, the prefab and the camera. The aircraft learns its target
 * through a behaviour tree variable.
 */
#include "combat/weapons/AirstrikeSpawner.h"

#include "combat/damage/Health.h"
#include "combat/weapons/shells/Targets.h"
#include "core/events/EventManager.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "flow/account/Account.h"

using namespace engine;

namespace {

constexpr float SearchRadius = 50;
constexpr float BehindCamera = 10;
constexpr float SideSpread = 200;
constexpr float AboveCamera = 20;

}

void AirstrikeSpawner::Describe(TypeBuilder<AirstrikeSpawner>& type) {
    type.Field("AircraftPrefab", &AirstrikeSpawner::AircraftPrefab);
    type.Field("fireCooldown", &AirstrikeSpawner::fireCooldown);
    type.Field("primaryFireCooldown", &AirstrikeSpawner::primaryFireCooldown);
    type.Field("primaryFireAirstrike", &AirstrikeSpawner::primaryFireAirstrike);
}

void AirstrikeSpawner::OnEnabled() {
    EventManager::OnSpecialUsed.Add(this, &AirstrikeSpawner::EventManager_OnSpecialUsed);
    EventManager::OnTargetChanged.Add(this, &AirstrikeSpawner::EventManager_OnTargetChanged);
    EventManager::OnRegisterPlayer.Add(this, &AirstrikeSpawner::RegisterPlayer);
    // Counting from now makes the first strike wait a full interval after enabling, 3 seconds by
    // default.
    previousFireTime = static_cast<float>(GetClock().Time());
}

void AirstrikeSpawner::OnDisabled() {
    EventManager::OnSpecialUsed.Remove(this, &AirstrikeSpawner::EventManager_OnSpecialUsed);
    EventManager::OnTargetChanged.Remove(this, &AirstrikeSpawner::EventManager_OnTargetChanged);
    EventManager::OnRegisterPlayer.Remove(this, &AirstrikeSpawner::RegisterPlayer);
    primaryFireAirstrike = false;
}

void AirstrikeSpawner::EventManager_OnSpecialUsed(SpecialType type, int amount) {
    // Only the use of exactly one airstrike fires; other specials and amounts pass by.
    if (type == SpecialType::Airstrike && amount == 1)
        FireAirstrike();
}

void AirstrikeSpawner::FireAirstrike() {
    if (!player)
        player = EventManager::RequestPlayer();
    // The search runs only when no target is set. A target that is set but dead is not replaced
    // here, and the check below then turns the strike down.
    if (!currentTarget && player)
        currentTarget = FindClosedTarget(player, SearchRadius);
    const float now = static_cast<float>(GetClock().Time());
    const float interval = primaryFireAirstrike ? primaryFireCooldown : fireCooldown;
    const Ref<Camera> camera = Camera::Main(GetWorld());
    // With a strike at 10 s and an interval of 3, a call at 12.9 s is turned down and one at 13 s
    // goes through. The time is stored only on success, so failed calls do not lengthen the wait.
    if (currentTarget && !TargetDead(currentTarget) && now >= previousFireTime + interval && AircraftPrefab && camera) {
        previousFireTime = now;
        const Transform& view = camera->GetTransform();
        Vec3 spawn =
            view.Position() - view.Forward() * BehindCamera + view.Right() * GetRandom().Range(-SideSpread, SideSpread);
        // The height is set apart from the offsets, so a tilted camera cannot push the aircraft up
        // or down: a camera at height 30 gives 50. For the same reason only the camera's heading
        // goes into the rotation.
        spawn.y = view.Position().y + AboveCamera;
        SceneObject& aircraft = GetWorld().Spawn(*AircraftPrefab, spawn, FromEuler({0, view.Euler().y, 0}));
        if (const Ref<BehaviorTree> tree = aircraft.FindInChildren<BehaviorTree>())
            tree->SetVariable("Target", currentTarget);
        return;
    }
    if (primaryFireAirstrike)
        return;
    Account& account = Account::Instance();
    ++account.SpecialPowerAmounts[SpecialType::Airstrike];
    account.AccountChanged();
}

Ref<Transform> AirstrikeSpawner::FindClosedTarget(Ref<Transform> player, float radius) {
    if (!player)
        return nullptr;
    World& world = player->GetWorld();
    const Ref<Camera> camera = Camera::Main(world);
    const Vec3 view = camera ? camera->GetTransform().Forward() : player->Forward();
    Ref<Transform> best;
    float bestScore = std::numeric_limits<float>::infinity();
    for (const Ref<Collider>& collider : world.Get<Physics>().Overlap(player->Position(), radius)) {
        const Ref<Health> health = collider->GetOwner().FindInParents<Health>();
        if (!health || !health->IsAlive())
            continue;
        // Tags and layer are read from the root, so a part of a vehicle counts as the vehicle that
        // carries it.
        const SceneObject& root = health->GetOwner().Root();
        // Never the player, and never a friend.
        if (&root == &player->GetOwner().Root() || root.Tag() == "Player" || root.Tag() == "Ally" ||
            root.Layer() == world.GetLayers().Index("Ally"))
            continue;
        // The score is the distance ahead with its sign turned, so the lowest wins. With the view
        // along z, foes 40 and 10 ahead score -40 and -10, and one 5 behind scores 5: the first is
        // chosen, but the last would be if it were alone.
        const float score = Dot(player->Position() - collider->GetTransform().Position(), view);
        if (score < bestScore) {
            bestScore = score;
            best = health->GetTransform();
        }
    }
    return best;
}

bool AirstrikeSpawner::TargetDead(Ref<Transform> trans) {
    return Targets::IsDead(trans);
}
