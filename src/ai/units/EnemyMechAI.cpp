/*
 * Switches a mech between two movers: the navigation agent in normal walking, and the physics body
 * after a hit. AddForce hands control to the body and starts a countdown; ImpulseUpdate, run each
 * frame after the animation, hands it back once the mech has settled. `gotImpulse` marks the time
 * in between.
 */
#include "ai/units/EnemyMechAI.h"

#include "combat/damage/Health.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

constexpr float KnockBackSeconds = 3;
constexpr float SettledSpeed = 10;

}

void EnemyMechAI::Describe(TypeBuilder<EnemyMechAI>& type) {
    type.Base<Enemy>();
    type.Field("Navigator", &EnemyMechAI::Navigator);
    type.Field("GoundPos", &EnemyMechAI::GoundPos);
    type.Field("GoundLayerMask", &EnemyMechAI::GoundLayerMask);
    type.Method("OnDeath", &EnemyMechAI::OnDeath);
}

void EnemyMechAI::OnWake() {
    if (!Navigator)
        Navigator = GetOwner().FindInChildren<NavAgent>(Search::IncludeInactive);
}

// Looked up on first use and kept; a failed search is repeated on the next call.
Ref<::Health> EnemyMechAI::Health() {
    if (!_health)
        _health = GetOwner().Find<::Health>();
    return _health;
}

// The animator is searched for under SpawnParent, so this returns null until that exists.
Ref<engine::Animator> EnemyMechAI::Animator() {
    if (!_animator && SpawnParent)
        _animator = SpawnParent->GetOwner().FindInChildren<engine::Animator>();
    return _animator;
}

void EnemyMechAI::OnEnabled() {
    Enemy::OnEnabled();
    if (const Ref<::Health> health = Health())
        health->OnDeath.Add(this, &EnemyMechAI::OnDeath);
    if (const Ref<engine::Animator> animator = Animator()) {
        // Undoes what OnDeath set, so that a mech enabled again does not stay in its death pose.
        animator->SetBool("Dead", false);
        animator->MovesOwnObject = false;
    }
}

void EnemyMechAI::OnDisabled() {
    // Uses the field rather than Health(): if no health was ever found, no handler was added.
    if (_health)
        _health->OnDeath.Remove(this, &EnemyMechAI::OnDeath);
}

void EnemyMechAI::OnDeath() {
    if (const Ref<engine::Animator> animator = Animator()) {
        animator->SetBool("Dead", true);
        animator->MovesOwnObject = true;
    }
}

void EnemyMechAI::OnFrame() {
    Enemy::OnFrame();
    AnimtionUpdate();
    ImpulseUpdate();
}

void EnemyMechAI::AnimtionUpdate() {
    const Ref<engine::Animator> animator = Animator();
    const Ref<::Health> health = Health();
    // A mech without a Health component counts as alive.
    if (!animator || !Navigator || (health && !health->IsAlive()))
        return;
    animator->SetFloat("AnimSpeed", 1);
    const float angle = Angle(Navigator->GetTransform().Forward(), Navigator->DesiredVelocity());
    float direction = 0;
    // The limit is a squared speed, so the mech counts as walking from about 0.45 upwards.
    if (SquaredLength(Navigator->Velocity()) >= 0.2f)
        direction = angle > 90 || angle < -90 ? -1.0f : 1.0f;
    // Closes part of the gap each frame: at 0.02 seconds that is 6 percent, so from 0 towards 1 it
    // goes to 0.06, then to about 0.116.
    _smoothAnimDir = Lerp(_smoothAnimDir, direction, DeltaTime() * 3);
    animator->SetFloat("Movement", _smoothAnimDir);

    float legs = angle;
    if (angle < -90)
        legs = Repeat(angle + 180, 180);
    else if (angle > 90)
        legs = Repeat(angle - 180, -180);
    _smoothLegs = Lerp(_smoothLegs, legs, DeltaTime() * 2);
    if (SpawnParent)
        SpawnParent->SetLocalEuler(Vec3(0, _smoothLegs, 0));
}

void EnemyMechAI::AddForce(Vec3 force, Vec3 position) {
    if (!GoundPos)
        return;
    if (Navigator)
        Navigator->SetEnabled(false);
    if (const Ref<Body> body = Rigidbody()) {
        // Must come before the impulse, since a kinematic body does not react to one.
        body->SetKinematic(false);
        body->SetGravity(true);
        body->ApplyImpulse(force, position);
    }
    // A further hit during the knock-back starts the full time again.
    impulseTimer = KnockBackSeconds;
    gotImpulse = true;
}

void EnemyMechAI::ImpulseUpdate() {
    if (!gotImpulse)
        return;
    impulseTimer -= DeltaTime();
    const Ref<Body> body = Rigidbody();
    const float speed = body ? Length(body->Velocity()) : 0;
    // Both conditions must be met: at speed 12 the mech stays with physics even after 3 seconds,
    // and at 9 it still waits for the timer. Without a body the speed counts as 0 and the timer
    // alone decides.
    if (speed >= SettledSpeed || impulseTimer >= 0)
        return;
    if (Navigator) {
        Navigator->SetEnabled(true);
        Navigator->Resume();
    }
    if (body) {
        body->SetKinematic(true);
        body->SetGravity(false);
    }
    gotImpulse = false;
}
