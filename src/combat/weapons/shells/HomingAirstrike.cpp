/*
 * Steers a missile that needs no launch phase: it is given its target as the start of the shot,
 * and each frame it checks that target, replaces it if needed, speeds up and turns. The base class
 * moves it in the physics step while Newtarget is set. The player is cached on waking and asked
 * for again while absent, because both the attacker's name and the first search depend on it.
 */
#include "combat/weapons/shells/HomingAirstrike.h"

#include "combat/weapons/AirstrikeSpawner.h"
#include "combat/weapons/shells/Targets.h"
#include "core/events/EventManager.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

constexpr float SearchRadius = 50;

}

void HomingAirstrike::Describe(TypeBuilder<HomingAirstrike>& type) {
    type.Base<HomingShell>();
}

void HomingAirstrike::OnWake() {
    HomingShell::OnWake();
    player = EventManager::RequestPlayer();
}

Ref<Transform> HomingAirstrike::Player() {
    if (!player)
        player = EventManager::RequestPlayer();
    return player;
}

void HomingAirstrike::SetProjectile(Ref<Transform> start, Vec3 aim, float dam, bool useDamageRadius,
                                    HitCallback callback) {
    Newtarget = start;
    HomingShell::SetProjectile(start, aim, dam, useDamageRadius, std::move(callback));
    // Must follow the base call, which takes the origin from the root of the start. Here the start
    // is the target, so without this line the victim would be named as its own attacker.
    SetOrigin(Player());
    if (SquaredLength(aim - GetTransform().Position()) > 0)
        GetTransform().LookAt(aim);
}

void HomingAirstrike::OnFrame() {
    if (!IsRunning())
        return;
    // The foe test is repeated every frame, so a target that is alive but no longer counts as a
    // foe is dropped too.
    if (!Newtarget || Targets::IsDead(Newtarget) || !Targets::IsFoe(Newtarget->Root().GetOwner()))
        GetBestTarget();
    if (!Newtarget) {
        SelfDestruct();
        return;
    }
    RampSpeed();
    TurnToward(AimPoint(*Newtarget));
}

// Tries four sources in turn and stops at the first living foe: the search within 50 units of the
// player, the requested target, a random enemy, then the first living enemy in the world. The last
// result is not tested again, so Newtarget may end up null, which OnFrame takes as the end of the
// shell.
void HomingAirstrike::GetBestTarget() {
    const auto living = [](Ref<Transform> each) {
        return each && !Targets::IsDead(each) && Targets::IsFoe(each->Root().GetOwner());
    };
    Newtarget = Player() ? AirstrikeSpawner::FindClosedTarget(Player(), SearchRadius) : nullptr;
    if (!living(Newtarget)) {
        // Cleared before the request, so that a dead find cannot pass for the answer if SetTarget
        // is not called.
        Newtarget = nullptr;
        EventManager::RequestTarget({this, &HomingAirstrike::SetTarget});
    }
    if (!living(Newtarget))
        Newtarget = EventManager::RequestRandomEnemy(GetTransform());
    if (!living(Newtarget))
        Newtarget = Targets::FirstLivingEnemy(GetWorld(), nullptr);
}
