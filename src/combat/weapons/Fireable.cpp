/*
 * Runs a weapon group from setup to volley. OnMyGunUpdated resolves the shell kind to a shell and
 * counts the muzzles, and Attack depends on both: it splits the damage by that count and sends a
 * shell from each muzzle, or damages the target directly when there is no shell. InitAudio
 * prepares the source that PlaySound needs, on waking and so before the first setup.
 */
#include "combat/weapons/Fireable.h"

#include "combat/damage/Health.h"
#include "combat/weapons/Gun.h"
#include "combat/weapons/shells/Projectile.h"
#include "core/audio/AudioManager.h"
#include "core/data/ShipObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

using namespace engine;
using Taldorin::Audio::AudioManager;

namespace {

constexpr float SpreadHeight = 1;
constexpr float HitscanVolume = 0.65f;
constexpr float AudibleDistance = 250;
constexpr float UnpooledShellHeight = 10;

void MakeGlow(Material& material, Color colour) {
    material.SetKeyword("EMISSION", true);
    material.SetColor("_EmissionColor", colour);
}

}

void Fireable::Describe(TypeBuilder<Fireable>& type) {
    type.Field("SlotType", &Fireable::SlotType);
    type.Field("ProjectileType", &Fireable::ProjectileType);
    type.Field("Controllable", &Fireable::Controllable);
    type.Field("Guns", &Fireable::Guns);
    type.Field("FireClips", &Fireable::FireClips);
    type.Field("FireLayer", &Fireable::FireLayer);
    type.Field("GlowingProjectile", &Fireable::GlowingProjectile);
    type.Field("ProjectileCollor", &Fireable::ProjectileCollor);
    type.Field("damage", &Fireable::damage);
    type.Field("fireRate", &Fireable::fireRate);
    type.Field("range", &Fireable::range);
    type.Field("useDamageRadius", &Fireable::useDamageRadius);
    type.Method("OnMyGunUpdated", &Fireable::OnMyGunUpdated);
    // IncreaseDamage asks for this method by name, so the two strings must stay the same.
    type.Method("ResetDamage", &Fireable::ResetDamage);
}

void Fireable::SetGunValues(float newDamage, float newFireRate, float newRange, bool useRadiusDamage) {
    damage = newDamage;
    fireRate = newFireRate;
    range = newRange;
    useDamageRadius = useRadiusDamage;
}

void Fireable::OnMyGunUpdated() {
    if (ProjectileType == ::ProjectileType::None)
        return;
    // This comes before the lookup because it may change ProjectileType, which decides the shell
    // fetched below.
    if (GetTransform().Root().GetOwner().Tag() == "Player")
        CheckForGlowingAmmo();
    gun = Database::Instance().GetProjectile(ProjectileType);
    if (!gun)
        return;
    shell = gun->Shell;
    // The colour goes on the shell object that SpawnProjectile copies.
    if (GlowingProjectile && shell)
        if (const Ref<MeshRenderer> renderer = shell->FindInChildren<MeshRenderer>(Search::IncludeInactive))
            if (const Ref<Material> material = renderer->GetMaterial())
                MakeGlow(*material, ProjectileCollor);
    // Counted from zero, since the setup can run again after the guns change. Two guns with two
    // muzzles each give 4.
    barrelAmount = 0;
    for (const Ref<Gun>& each : Guns)
        if (each)
            barrelAmount += static_cast<int>(each->FirePositions.size());
}

void Fireable::CheckForGlowingAmmo() {
    // Only the group's own vehicle says whether its shells glow, and in which colour.
    const SceneObject& vehicle = GetTransform().Root().GetOwner();
    const Ref<ShipObject> model = vehicle.FindInChildren<ShipObject>(Search::IncludeInactive);
    const auto* data = model ? dynamic_cast<PlayerShipData*>(model->ShipData.Get()) : nullptr;
    if (!data || !data->UseGlowingAmmo)
        return;
    ProjectileType = ::ProjectileType::GlowingFlankCannon;
    GlowingProjectile = true;
    for (const Ref<MeshRenderer>& renderer : vehicle.FindAllInChildren<MeshRenderer>()) {
        // The name test is case-sensitive, and the first match with a material settles the colour.
        // Without a match the shells still glow, in the colour that ProjectileCollor already
        // holds.
        if (renderer->GetOwner().Name().find("mech") == std::string::npos || !renderer->GetMaterial())
            continue;
        Material& material = *renderer->GetMaterial();
        const Color emission = material.GetColor("_EmissionColor");
        // Black emission means that the material has no glow colour of its own, so its base colour
        // is used.
        ProjectileCollor = emission == Colors::Black ? material.GetColor("_Color") : emission;
        MakeGlow(material, ProjectileCollor);
        return;
    }
}

void Fireable::IncreaseDamage(float amount, float time) {
    damageIncrease = amount;
    CallAfter(time, "ResetDamage");
}

void Fireable::InitAudio() {
    audioSource = GetOwner().FindOrAdd<AudioSource>();
    audioSource->PlayOnEnable = false;
    audioSource->Output = AudioManager::Instance().GetAudioMixerGroup(SoundType::UI);
    // Fully positional sound that fades evenly with distance, up to AudibleDistance.
    audioSource->SpatialBlend = 1;
    audioSource->Falloff = Falloff::Linear;
    audioSource->MaxDistance = AudibleDistance;
}

void Fireable::PlaySound(float volume, float pitch) {
    if (FireClips.empty() || !audioSource)
        return;
    audioSource->Volume = volume;
    audioSource->Pitch = pitch;
    audioSource->PlayOnce(GetRandom().Pick(FireClips));
}

void Fireable::OnHitEnemy(Vec3 /*point*/) {}

bool Fireable::IsWreck() const {
    const Ref<Health> health = GetTransform().Root().GetOwner().Find<Health>();
    // A vehicle without Health on its root never counts as a wreck.
    return health && !health->IsAlive();
}

void Fireable::OnFireCommand(Vec3 targetPosition, Ref<Transform> target, bool noSpread) {
    if (ProjectileType != ::ProjectileType::None)
        Attack(targetPosition, target, noSpread, false);
}

bool Fireable::CanAttack(Gun& each) {
    return each.CanAttack(fireRate);
}

void Fireable::Attack(Vec3 targetPosition, Ref<Transform> target, bool noSpread, bool /*isEnemy*/) {
    // The barrel check also guards the division below, as a group without muzzles would divide by
    // zero.
    if (ProjectileType == ::ProjectileType::None || barrelAmount < 1 || !IsRunning() || IsWreck())
        return;
    // The share is taken over all muzzles, not only those ready to fire. Damage 90 with a bonus of
    // 30 over 4 muzzles gives 30 a shell; if only one of two double guns is ready, the volley
    // deals 60.
    const float share = (damage + damageIncrease) / static_cast<float>(barrelAmount);
    const Vec3 aim = noSpread ? targetPosition : targetPosition + Axis::Up * SpreadHeight;
    bool sentShell = false;
    // The loop runs over a copy, so a change to Guns set off by a hit or a shot cannot upset it.
    for (const Ref<Gun>& each : std::vector(Guns)) {
        if (!each || !CanAttack(*each))
            continue;
        if (gun && gun->Shell) {
            for (const Ref<Transform>& muzzle : each->FirePositions) {
                const Ref<SceneObject> instance = muzzle ? SpawnProjectile() : nullptr;
                const Ref<Projectile> projectile = instance ? instance->Find<Projectile>() : nullptr;
                if (!projectile)
                    continue;
                // SpawnProjectile creates the shell above the group, so it has to be moved to its
                // muzzle before it is given its aim.
                projectile->PlaceAt(muzzle->Position());
                projectile->SetProjectile(muzzle, aim, share, useDamageRadius, {this, &Fireable::OnHitEnemy});
                sentShell = true;
            }
        } else {
            if (target)
                if (const Ref<Health> health = target->GetOwner().Find<Health>())
                    health->TakeDamage(share);
            PlaySound(HitscanVolume, GetRandom().Range(0.9f, 1.1f));
        }
        // Called for each gun that passed CanAttack, even when none of its muzzles gave a shell.
        each->Fire();
    }
    // Shells share one sound and one OnGunFired for the whole volley, however many guns fired;
    // direct hits have already sounded gun by gun and do not call OnGunFired.
    if (sentShell) {
        OnGunFired();
        PlaySound(1, GetRandom().Range(0.5f, 1.4f));
    }
}

Ref<SceneObject> Fireable::SpawnProjectile() {
    if (!shell)
        return nullptr;
    SceneObject& copy = GetWorld().Spawn(*shell, GetTransform().Position() + Axis::Up * UnpooledShellHeight, Quat());
    // The layer is set before the shell is returned, so it is in place when Attack aims the shell.
    // Derived groups choose it by overriding SetLayer, which does nothing here.
    SetLayer(copy);
    return copy;
}
