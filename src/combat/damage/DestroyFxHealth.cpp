/*
 * Turns a killed vehicle into a burning wreck and removes it. WreckVehicle starts everything in
 * one call and leaves the rest to timers: physics go after 0.3 s, the collision shell after 3 s,
 * and the object itself when the dissolve ends. This component owns the one dissolve material that
 * the renderers share, and it keeps hold of the spawned explosion so that both go when it is
 * destroyed.
 */
#include "combat/damage/DestroyFxHealth.h"

#include "combat/vehicles/CharacterShip.h"
#include "combat/vehicles/TrackMovement.h"
#include "combat/weapons/Fireable.h"
#include "combat/weapons/Gun.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float DissolveDelay = 0.6f;
constexpr float PhysicsOffAfter = 0.3f;
constexpr double CollidersOffAfter = 3;
constexpr float WreckDissolveSeconds = 8;
// The ray starts 5 above the vehicle's position, so ground level with that position or a little
// above it is still hit. With a length of 20 it reaches 15 below.
constexpr float GroundRayRise = 5;
constexpr float GroundRayLength = 20;
constexpr float OffGround = 0.1f;

}

// Both are defined here because the header only declares Material, and a unique_ptr needs the
// whole type to delete it.
DestroyFxHealth::DestroyFxHealth() = default;
DestroyFxHealth::~DestroyFxHealth() = default;

void DestroyFxHealth::Describe(TypeBuilder<DestroyFxHealth>& type) {
    type.Base<Health>();
    type.Field("DestroyMaterial", &DestroyFxHealth::DestroyMaterial);
    type.Field("Explosion", &DestroyFxHealth::Explosion);
    type.Field("ExplosionLayerMask", &DestroyFxHealth::ExplosionLayerMask);
    type.Field("AudioSource", &DestroyFxHealth::AudioSource);
    type.Field("destroyed", &DestroyFxHealth::destroyed);
    type.Field("RigidbodyOnDead", &DestroyFxHealth::RigidbodyOnDead);
    type.Method("DisableAllPhysics", &DestroyFxHealth::DisableAllPhysics);
    type.Method("DamageTheModel", &DestroyFxHealth::DamageTheModel);
    type.Method("PlayExplosionParticle", &DestroyFxHealth::PlayExplosionParticle);
}

void DestroyFxHealth::OnEnabled() {
    // A reused vehicle starts without the glow of its last life.
    for (const Ref<MeshRenderer>& renderer : GetOwner().FindAllInChildren<MeshRenderer>())
        if (renderer->GetMaterial())
            renderer->OwnMaterial().SetColor("_Color", Color{1, 1, 1, 0});
}

void DestroyFxHealth::OnDestroyed() {
    _NewDestroyMaterial.reset();
    // The whole explosion goes with the wreck, with whatever fire and smoke it left burning.
    if (explosion)
        explosion->Destroy();
}

// Either component may be absent. WreckVehicle reaches this twice, directly and through
// PlayDeathShaderFx, which also has to stop the vehicle when it is called alone.
void DestroyFxHealth::StopDriving() {
    if (const Ref<CharacterShip> vehicle = GetOwner().Find<CharacterShip>())
        vehicle->SetEnabled(false);
    if (const Ref<TrackMovement> tracks = GetOwner().Find<TrackMovement>())
        tracks->SetEnabled(false);
}

void DestroyFxHealth::PlayDeathShaderFx(float duration, float endValue) {
    StopDriving();
    // The deaths that end in WreckVehicle skip Health::Death and its sound, so DestroySound is
    // heard from here.
    if (AudioSource)
        AudioSource->PlayOnce(DestroySound);
    if (!DestroyMaterial) {
        GetOwner().Destroy();
        return;
    }
    // A copy is animated so that the shared DestroyMaterial keeps its own values for other
    // vehicles.
    _NewDestroyMaterial = DestroyMaterial->Copy();
    SetDestroyedMaterial();
    // The tween's functions hold this bare pointer, so the copy must stay in _NewDestroyMaterial
    // for as long as the tween runs.
    Material* material = _NewDestroyMaterial.get();
    material->SetTextureOffset("_MainTex", Vec2(0));
    // Runs from the material's present _Dissolve value to endValue. WreckVehicle asks for 8
    // seconds, so with the 0.6 s delay the object is destroyed about 8.6 s after death.
    Tweens::Between<float>(
        *this, [material] { return material->GetFloat("_Dissolve"); },
        [material](float value) { material->SetFloat("_Dissolve", value); }, endValue, duration)
        .SetDelay(DissolveDelay)
        .OnComplete({this, [this] { GetOwner().Destroy(); }});
}

// Needs _NewDestroyMaterial to be filled first. The renderers all get the same copy, so a single
// _Dissolve value burns the whole body away evenly.
void DestroyFxHealth::SetDestroyedMaterial() {
    for (const Ref<MeshRenderer>& renderer : GetOwner().FindAllInChildren<MeshRenderer>()) {
        if (renderer->GetOwner().Tag() == "FakeShadow")
            renderer->GetOwner().SetActive(false);
        else
            renderer->SetMaterial(_NewDestroyMaterial.get());
    }
}

void DestroyFxHealth::PlayExplosionParticle() {
    if (!Explosion)
        return;
    SceneObject& copy = GetWorld().Spawn(*Explosion);
    explosion = copy;
    copy.GetTransform().SetLocalPosition(Vec3(0));
    // The emitter may be switched off in the explosion's template, so inactive ones are searched
    // too and its object is activated before it plays.
    explosionParticle = copy.FindInChildren<ParticleEmitter>(Search::IncludeInactive);
    if (!explosionParticle)
        return;
    const Vec3 position = GetTransform().Position();
    const Ray down{position + Axis::Up * GroundRayRise, -Axis::Up};
    Transform& placed = copy.GetTransform();
    if (const std::optional<Hit> hit = GetWorld().Get<Physics>().CastRay(down, GroundRayLength, ExplosionLayerMask)) {
        // The point is lifted 0.1 along the ground's normal so that the effect does not lie in the
        // surface. LookRotation aims the forward axis along that normal, hence the further quarter
        // turn for an effect built upright.
        placed.SetPose(hit->point + hit->normal * OffGround, LookRotation(hit->normal));
        placed.Rotate({90, 0, 0});
    } else {
        // Without ground in reach, as over a cliff, the wreck itself explodes.
        placed.SetPosition(position);
    }
    explosionParticle->GetOwner().SetActive(true);
    explosionParticle->Play();
}

// Freezes the body unless RigidbodyOnDead is set, and ends navigation and firing. The colliders
// are not switched off here.
void DestroyFxHealth::DisableAllPhysics() {
    if (const Ref<Body> body = GetOwner().Find<Body>(); body && !RigidbodyOnDead)
        body->SetKinematic(true);
    if (const Ref<NavAgent> agent = GetOwner().FindInChildren<NavAgent>())
        agent->SetEnabled(false);
    // Moving the colliders to this layer changes what they touch while the wreck is still there;
    // DisableColliders later switches off their shell.
    const int wreckLayer = GetWorld().GetLayers().Index("Enemy_NoPlayerCollision");
    for (const Ref<Collider>& collider : GetOwner().FindAllInChildren<Collider>())
        collider->GetOwner().SetLayer(wreckLayer);
    for (const Ref<Fireable>& group : GetOwner().FindAll<Fireable>())
        group->SetEnabled(false);
}

// Bends are added to the present pose, so a second call would bend the guns further. The groups
// are switched off here as well as in DisableAllPhysics, which comes 0.3 s later, so firing ends
// at once.
void DestroyFxHealth::DamageTheModel() {
    Random& random = GetRandom();
    for (const Ref<Fireable>& group : GetOwner().FindAll<Fireable>()) {
        group->SetEnabled(false);
        for (const Ref<Gun>& gun : group->Guns) {
            if (!gun)
                continue;
            gun->SetEnabled(false);
            Transform& transform = gun->GetTransform();
            transform.SetLocalEuler(transform.LocalEuler() + Vec3(0, 0, static_cast<float>(random.Range(-13, 13))));
            // The Y shift lies wholly below zero, so a gun sags by 0.1 to 0.4 while it slips at
            // most 0.1 along the other axes.
            transform.SetLocalPosition(transform.LocalPosition() + Vec3(random.Range(-0.1f, 0.1f),
                                                                        random.Range(-0.4f, -0.1f),
                                                                        random.Range(-0.1f, 0.1f)));
            for (const Ref<SceneObject>& barrel : gun->Barrels)
                if (barrel) {
                    // The X turn is positive throughout, at least 9 degrees, so the barrels all
                    // tip the same way; the other two axes scatter around zero.
                    Transform& part = barrel->GetTransform();
                    part.SetLocalEuler(part.LocalEuler() + Vec3(static_cast<float>(random.Range(9, 20)),
                                                                static_cast<float>(random.Range(-10, 10)),
                                                                static_cast<float>(random.Range(-10, 10))));
                }
        }
    }
}

// Callers set the died flag and make their announcements first, since this method does neither.
void DestroyFxHealth::WreckVehicle() {
    StopDriving();
    // Counted in real time, so a slowed game clock does not hold it back. Until then the body
    // still moves freely.
    Tweens::CallAfter(*this, PhysicsOffAfter, [this] { DisableAllPhysics(); }).InRealTime();
    DamageTheModel();
    PlayExplosionParticle();
    PlayDeathShaderFx(WreckDissolveSeconds, 1);
    destroyed.Raise();
    StartRoutine(DisableColliders());
}

Routine DestroyFxHealth::DisableColliders() {
    co_await RealSeconds(CollidersOffAfter);
    // The shell goes by one of two names, the second being that of a spawned copy. The copy is
    // looked for only when the first name is not found.
    if (const Ref<SceneObject> shell = GetOwner().FindChild("Colliders"))
        shell->SetActive(false);
    else if (const Ref<SceneObject> copy = GetOwner().FindChild("Colliders(Clone)"))
        copy->SetActive(false);
}
