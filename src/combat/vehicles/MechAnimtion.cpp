/*
 * Turns the mech's motion into animator parameters each frame. Steering arrives through events,
 * the move vector is read from MechPlayerInput and the speed from the Walker, while the spawn
 * event refreshes what depends on the model. The smoothed walking direction also goes to
 * MechAudio, once that has registered itself through SetMechAudio.
 */
#include "combat/vehicles/MechAnimtion.h"

#include "combat/cameras/GameCamera.h"
#include "combat/damage/Health.h"
#include "combat/vehicles/CharacterShip.h"
#include "combat/vehicles/MechAudio.h"
#include "combat/vehicles/MechPlayerInput.h"
#include "combat/vehicles/ShipInfo.h"
#include "core/events/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

/// Below this squared length the mech stands, and turns on the spot when the camera turns.
constexpr float StandingInput = 0.2f;
constexpr float DirectionFollow = 3;
constexpr float LegFollow = 2;

}

void MechAnimtion::Describe(TypeBuilder<MechAnimtion>& type) {
    type.Order(20);
    type.Field("AnimSpeedModifier", &MechAnimtion::AnimSpeedModifier);
    type.Method("OnDeath", &MechAnimtion::OnDeath);
}

void MechAnimtion::OnEnabled() {
    _FPPlayer = GetOwner().Root().FindInChildren<Walker>();
    _input = GetOwner().Root().FindInChildren<MechPlayerInput>();
    _health = GetOwner().Find<Health>();
    _character = GetOwner().FindInChildren<CharacterShip>();
    if (_health)
        _health->OnDeath.Add(this, &MechAnimtion::OnDeath);
    EventManager::OnSteeringInputChanged.Add(this, &MechAnimtion::EventManager_OnSteeringInputChanged);
    EventManager::OnCameraForward.Add(this, &MechAnimtion::EventManager_OnCameraForward);
    if (_character) {
        _character->OnShipSpawned.Add(this, &MechAnimtion::OnShipSpawned);
        // A model spawned before this subscription raises no further event, so it is taken up
        // here.
        if (_character->ShipInfo())
            OnShipSpawned();
    }
    if (const Ref<engine::Animator> animator = Animator())
        animator->SetBool("Dead", false);
}

void MechAnimtion::OnDisabled() {
    if (_health)
        _health->OnDeath.Remove(this, &MechAnimtion::OnDeath);
    EventManager::OnSteeringInputChanged.Remove(this, &MechAnimtion::EventManager_OnSteeringInputChanged);
    EventManager::OnCameraForward.Remove(this, &MechAnimtion::EventManager_OnCameraForward);
    if (_character)
        _character->OnShipSpawned.Remove(this, &MechAnimtion::OnShipSpawned);
}

Ref<Animator> MechAnimtion::Animator() {
    if (!_animator)
        _animator = GetOwner().FindInChildren<engine::Animator>();
    return _animator;
}

void MechAnimtion::OnShipSpawned() {
    // The cached animator belongs to the previous model; clearing it makes Animator() search again
    // on its next use.
    _animator = nullptr;
    if (const Ref<ShipInfo> info = _character->ShipInfo()) {
        specialRotationPoint = info->HasSpecialRotationPoint;
        rotationPoint = info->ObjectRotationPoint;
    }
}

void MechAnimtion::OnDeath() {
    if (const Ref<engine::Animator> animator = Animator())
        animator->SetBool("Dead", true);
}

void MechAnimtion::OnFrame() {
    const Ref<engine::Animator> animator = Animator();
    if (!animator)
        return;
    if (!_gameCamera)
        if (const Ref<Camera> main = Camera::Main(GetWorld()))
            _gameCamera = main->GetOwner().FindInParents<GameCamera>();
    const float speed = _FPPlayer ? Length(_FPPlayer->Velocity()) : 0;
    // Never below 1: with a modifier of 4, speed 6 gives 1.5, while speed 2 still gives 1.
    animator->SetFloat("AnimSpeed", std::max(Ratio(speed, AnimSpeedModifier), 1.0f));
    animator->SetFloat("RotationSide", steerInput);
    animator->SetBool("HorizontalMovement", steerInput != 0);

    const Vec2 move = _input ? _input->MoveVector() : Vec2(0);
    // Degrees from straight ahead: (0, 1) gives 0, (1, 0) gives 90 and (0, -1) gives 180.
    const float angle = std::atan2(move.x, move.y) * RadiansToDegrees;
    float target = 0;
    if (SquaredLength(move) < StandingInput) {
        if (_gameCamera)
            animator->SetBool("Rotate", std::abs(_gameCamera->curX()) > 0.001f);
    } else {
        // Exactly 90 degrees to either side still counts as forward.
        target = angle < -90 || angle > 90 ? -1.0f : 1.0f;
        if (_gameCamera)
            animator->SetBool("Rotate", false);
    }
    // Closes a share of the remaining gap: a frame of 0.02 s moves the value from 0 to 0.06 for a
    // target of 1.
    _smoothAnimDir = Lerp(_smoothAnimDir, target, DirectionFollow * DeltaTime());
    if (_mechAudio)
        _mechAudio->MovementSpeed = _smoothAnimDir;
    animator->SetFloat("Movement", _smoothAnimDir);

    // Folds backward directions into the front half, because the walk then plays in reverse: 135
    // becomes -45 and -135 becomes 45. The legs so never have to swing beyond 90 degrees.
    const float legs = angle < -90 ? angle + 180 : (angle > 90 ? angle - 180 : angle);
    // Models with a special rotation point are left out, since MechPlayerInput turns their body
    // and spine itself.
    if (!specialRotationPoint && _character && _character->SpawnParent) {
        _smoothLegs = Lerp(_smoothLegs, legs, LegFollow * DeltaTime());
        _character->SpawnParent->SetLocalEuler({0, _smoothLegs, 0});
    }
}
