/*
 * Spawns a flame at each gun muzzle on waking, then lights them all for a fixed time when the
 * flamethrower power is used. OnSpecialUsed either starts the burn routine or, while flameActive
 * is set, gives the charge back to the account. OnFrame turns the burning flames along the
 * camera's view through screenPos, which arrives through a callback handed over in OnWake. The
 * refund frame is shared by all instances, while the other state belongs to one.
 */
#include "combat/weapons/FlamethrowerFire.h"

#include "combat/weapons/Gun.h"
#include "core/data/Database.h"
#include "core/events/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "flow/account/Account.h"

using namespace engine;

namespace {

constexpr float AimDistance = 1000;

/// The frame of the last refund. Every flamethrower of a vehicle hears one press, which may be refunded only once.
std::int64_t refundedFrame = -1;

/// The vehicle whose flamethrower is its main weapon burns without spending charges.
bool PressIsFree(const Account& account) {
    const auto& tanks = Database::Instance().Tanks;
    const auto index = static_cast<size_t>(account.CurrentShipIndex());
    // An index beyond the table counts as not free, so the bounds test has to come before the
    // lookup.
    return index < tanks.size() && tanks[index].ID == "UK_Crocodile";
}

}

void FlamethrowerFire::Describe(TypeBuilder<FlamethrowerFire>& /*type*/) {}

void FlamethrowerFire::OnWake() {
    EventManager::RequestTargettingPosition({this, &FlamethrowerFire::SetTargettingPosition});
    const Ref<Gun> gun = GetOwner().Find<Gun>();
    const Found<Database::Projectile> entry = Database::Instance().GetProjectile(ProjectileType::Flamethrower);
    // Without a gun, an entry or a shell the lists stay empty; a press then still runs the full
    // burn time, with nothing to show.
    if (!gun || !entry || !entry->Shell)
        return;
    for (const Ref<Transform>& muzzle : gun->FirePositions) {
        if (!muzzle)
            continue;
        SceneObject& flame = GetWorld().Spawn(*entry->Shell, muzzle->Position(), muzzle->Rotation(), GetTransform());
        flamethrowerInstances.emplace_back(flame);
        for (const Ref<ParticleEmitter>& emitter : flame.FindAllInChildren<ParticleEmitter>(Search::IncludeInactive))
            flamethrowerEffects.push_back(emitter);
        // May add a null when the flame has no sound of its own, which is why StartFlamethrower
        // tests each entry.
        flameSounds.push_back(flame.Find<AudioSource>());
    }
}

void FlamethrowerFire::OnEnabled() {
    EventManager::OnSpecialUsed.Add(this, &FlamethrowerFire::OnSpecialUsed);
}

void FlamethrowerFire::OnDisabled() {
    EventManager::OnSpecialUsed.Remove(this, &FlamethrowerFire::OnSpecialUsed);
}

void FlamethrowerFire::OnSpecialUsed(SpecialType specialType, int /*amount*/) {
    if (specialType != SpecialType::Flamethrower)
        return;
    if (!flameActive) {
        StartRoutine(StartFlamethrower());
        return;
    }
    // A press while the flames burn is given back, once however many flamethrowers heard it, and only when it
    // cost a charge.
    Account& account = Account::Instance();
    // With two flamethrowers burning on frame 100, the first one records 100 and adds one charge;
    // the second finds 100 already there and returns.
    if (refundedFrame == GetClock().FrameCount() || PressIsFree(account))
        return;
    refundedFrame = GetClock().FrameCount();
    ++account.SpecialPowerAmounts[SpecialType::Flamethrower];
    account.AccountChanged();
}

Routine FlamethrowerFire::StartFlamethrower() {
    // Stays set across the wait below, so a press in that time goes to the refund and doesn't
    // start a second routine that would overlap this one.
    flameActive = true;
    for (const Ref<ParticleEmitter>& emitter : flamethrowerEffects)
        if (emitter)
            emitter->Play(Emitters::OnlyThis);
    for (const Ref<AudioSource>& sound : flameSounds)
        if (sound)
            sound->Play();
    co_await Seconds(FLAMETHROWER_DURATION);
    for (const Ref<ParticleEmitter>& emitter : flamethrowerEffects)
        if (emitter)
            emitter->Stop(Emitters::OnlyThis);
    flameActive = false;
}

void FlamethrowerFire::OnFrame() {
    const Ref<Camera> camera = Camera::Main(GetWorld());
    if (!flameActive || !camera)
        return;
    const Ray ray = camera->ScreenRay(screenPos);
    // Only the direction comes from the camera; the line starts at this object, so it runs
    // parallel to the view. All flames look at the one point 1000 units out, so those from
    // separate muzzles converge there.
    const Vec3 aim = GetTransform().Position() + ray.direction * AimDistance;
    for (const Ref<SceneObject>& flame : flamethrowerInstances)
        if (flame)
            flame->GetTransform().LookAt(aim);
}
