/*
 * Feeds the Walker with a move vector and turns the mech to the camera's yaw. Input events set the
 * vector unless a boost tween is playing; the tween then drives it forward and raises the motor
 * acceleration. Ordinary models turn in OnFrame, and those with a separate upper body in
 * OnLateFrame. Spawning a model decides which of the two applies.
 */
#include "combat/vehicles/MechPlayerInput.h"

#include "combat/cameras/GameCamera.h"
#include "combat/damage/Health.h"
#include "combat/vehicles/PlayerShip.h"
#include "combat/vehicles/ShipInfo.h"
#include "core/events/EventManager.h"
#include "engine/physics/Walker.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float BodyTurnSeconds = 0.5f;
const Vec3 SeparateUpperBodyOffset(0, -90, -90);

// Takes the yaw from the forward vector, so pitch and roll do not enter it: a forward of (1, 0, 0)
// gives 90.
float HeadingOf(Quat rotation) {
    const Vec3 ahead = rotation * Axis::Forward;
    return std::atan2(ahead.x, ahead.z) * RadiansToDegrees;
}

}

void MechPlayerInput::Describe(TypeBuilder<MechPlayerInput>& type) {
    // The mech's own stats are set before its input reads the motor they leave.
    type.Order(10);
    type.Field("BoostCurve", &MechPlayerInput::BoostCurve);
    type.Field("BoostAcceleration", &MechPlayerInput::BoostAcceleration);
    type.Field("RotationOffset", &MechPlayerInput::RotationOffset);
    type.Method("OnShipSpawned", &MechPlayerInput::OnShipSpawned);
}

void MechPlayerInput::OnEnabled() {
    m_FPPlayer = GetOwner().Root().FindInChildren<Walker>();
    _health = GetOwner().Find<Health>();
    EventManager::OnInputChanged.Add(this, &MechPlayerInput::EventManager_OnInputChanged);
    EventManager::OnBoost.Add(this, &MechPlayerInput::EventManager_OnBoost);
    _playerShip = GetOwner().Find<PlayerShip>();
    if (_playerShip) {
        _playerShip->OnShipSpawned.Add(this, &MechPlayerInput::OnShipSpawned);
        if (_playerShip->ShipInfo())
            OnShipSpawned();
    }
}

void MechPlayerInput::OnDisabled() {
    EventManager::OnInputChanged.Remove(this, &MechPlayerInput::EventManager_OnInputChanged);
    EventManager::OnBoost.Remove(this, &MechPlayerInput::EventManager_OnBoost);
    if (_playerShip)
        _playerShip->OnShipSpawned.Remove(this, &MechPlayerInput::OnShipSpawned);
    // Without this the Walker would keep its last input and walk on while this component is
    // disabled.
    SetMoveVector({0, 0});
}

void MechPlayerInput::OnFirstFrame() {
    // The value a boost starts from and is restored to, so it has to be read before the first
    // boost changes the motor.
    if (m_FPPlayer)
        _defaultMotorAcceleration = m_FPPlayer->MotorAcceleration;
}

bool MechPlayerInput::IsAlive() const {
    // A mech without Health counts as alive here, although InputCamera does not turn it.
    return !_health || _health->IsAlive();
}

Ref<GameCamera> MechPlayerInput::Camera() {
    if (!_gameCamera)
        if (const Ref<engine::Camera> main = engine::Camera::Main(GetWorld()))
            _gameCamera = main->GetOwner().FindInParents<GameCamera>();
    return _gameCamera;
}

void MechPlayerInput::SetMoveVector(Vec2 value) {
    // Only long vectors are shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) passes
    // unchanged and keeps a slow walk slow.
    m_MoveVector = SquaredLength(value) > 1 ? Normalized(value) : value;
    if (m_FPPlayer)
        m_FPPlayer->MoveInput = m_MoveVector;
}

void MechPlayerInput::EventManager_OnInputChanged(Vec2 input) {
    // Input during a boost is dropped, not stored, or it would break the forward run.
    if (IsAlive() && !IsPlaying(_boostTween))
        SetMoveVector(input);
}

void MechPlayerInput::OnFrame() {
    if (!IsAlive())
        SetMoveVector({0, 0});
    else if (!SpecialRotation)
        InputCamera();
}

void MechPlayerInput::OnLateFrame() {
    if (SpecialRotation && IsAlive())
        InputCamera();
    // Happens once, in the first late frame with a RotationPoint, and replaces the rotation that
    // InputCamera has just written; later frames write it again.
    if (!DlcMechSpineChanged && RotationPoint) {
        RotationPoint->SetLocalRotation(Quat(1, 0, 0, 0));
        DlcMechSpineChanged = true;
    }
}

void MechPlayerInput::InputCamera() {
    const Ref<GameCamera> camera = Camera();
    if (!camera || !_health || !_health->IsAlive() || !m_FPPlayer)
        return;
    const float yaw = camera->GetTransform().Euler().y;
    Transform& walker = m_FPPlayer->GetTransform();
    if (SpecialRotation && FullBodyRotation && RotationPoint) {
        // While walking, the body eases to the camera's yaw and the camera's rotation is
        // remembered for the next stop.
        if (m_MoveVector != Vec2(0)) {
            currentRotation = camera->GetTransform().Rotation();
            const Vec3 body = FullBodyRotation->Euler();
            Tweens::Rotate(*FullBodyRotation, {body.x, yaw, body.z}, BodyTurnSeconds);
            SpecialRotationUsed = true;
        } else {
            if (lastRotation != currentRotation)
                lastRotation = currentRotation;
            // Standing, the body holds the heading of the last walking frame: stop at 90, turn the
            // camera to 150, and only the spine follows. Before the first walk there is no such
            // heading, so the body follows the camera.
            FullBodyRotation->SetEuler({0, SpecialRotationUsed ? HeadingOf(lastRotation) : yaw, 0});
        }
        // Adds what the walker lacks to reach the camera's yaw: with the walker at 30 and the
        // camera at 50 that is 20, which an offset of -90 makes -70.
        RotationPoint->SetRotation(walker.Rotation() * FromEuler(Vec3(0, yaw - walker.Euler().y, 0) + RotationOffset));
    }
    walker.SetEuler({0, yaw, 0});
}

void MechPlayerInput::OnShipSpawned() {
    // Cleared first, so an ordinary model does not inherit the handling of a special one spawned
    // before it.
    SpecialRotation = false;
    const Ref<ShipInfo> info = _playerShip ? _playerShip->ShipInfo() : nullptr;
    if (info && info->HasSpecialRotationPoint && info->ObjectRotationPoint)
        SpecialMechRotation(*info->ObjectRotationPoint, info->GetTransform());
}

void MechPlayerInput::SpecialMechRotation(Transform& point, Transform& body) {
    RotationPoint = point;
    FullBodyRotation = body;
    SpecialRotation = true;
    RotationOffset = SeparateUpperBodyOffset;
    if (const Ref<GameCamera> camera = Camera())
        lastRotation = camera->GetTransform().Rotation();
}

void MechPlayerInput::EventManager_OnBoost(float duration) {
    // A boost during a boost starts the curve afresh instead of leaving two tweens writing to one
    // motor.
    StopTween(_boostTween);
    _boostTween = Tweens::Value(*this, 0.0f, 1.0f, duration, [this](float value) { UpdateBoost(value); })
                      .SetEase(Ease::Linear)
                      .OnComplete({this, &MechPlayerInput::OnBoostComplete});
}

void MechPlayerInput::UpdateBoost(float value) {
    if (!IsAlive() || !m_FPPlayer)
        return;
    // With a default of 0.2, a boost acceleration of 2 and a curve value of 0.5, the motor gets
    // 1.1.
    m_FPPlayer->MotorAcceleration = Lerp(_defaultMotorAcceleration, BoostAcceleration, BoostCurve.Evaluate(value));
    SetMoveVector({0, 1});
}

void MechPlayerInput::OnBoostComplete() {
    // Input was dropped during the boost, so the mech stands until the next input event.
    SetMoveVector({0, 0});
    if (m_FPPlayer)
        m_FPPlayer->MotorAcceleration = _defaultMotorAcceleration;
}
