#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class GameCamera;
class Health;
class PlayerShip;

namespace engine {
class Tween;
class Walker;
}

/// Walks the player's mech: the movement events become its legs' move vector, the mech (or, for a model with a
/// separate upper body, its body and spine) turns toward the camera's heading, and a boost runs it forward.
class MechPlayerInput : public engine::Component {
public:
    /// The boost's profile over its duration, and the motor acceleration at its value 1.
    engine::Curve BoostCurve;
    float BoostAcceleration = 2;

    /// The spine's offset, in degrees, for a model with a separate upper body.
    engine::Vec3 RotationOffset{0};
    bool SpecialRotation = false;
    bool DlcMechSpineChanged = false;
    engine::Ref<engine::Transform> RotationPoint;
    engine::Ref<engine::Transform> FullBodyRotation;
    bool SpecialRotationUsed = false;

    static void Describe(engine::TypeBuilder<MechPlayerInput>& type);

    /// Longer than 1 is shortened to 1.
    void SetMoveVector(engine::Vec2 value);
    engine::Vec2 MoveVector() const { return m_MoveVector; }

    virtual void InputCamera();
    virtual void EventManager_OnBoost(float duration);
    virtual void EventManager_OnInputChanged(engine::Vec2 input);
    void OnShipSpawned();
    void SpecialMechRotation(engine::Transform& point, engine::Transform& body);
    void UpdateBoost(float value);
    void OnBoostComplete();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    bool IsAlive() const;
    engine::Ref<GameCamera> Camera();

    engine::Vec2 m_MoveVector{0};
    float _defaultMotorAcceleration = 0;
    engine::Quat currentRotation{1, 0, 0, 0};
    engine::Quat lastRotation{1, 0, 0, 0};
    engine::Ref<engine::Walker> m_FPPlayer;
    engine::Ref<Health> _health;
    engine::Ref<GameCamera> _gameCamera;
    engine::Ref<PlayerShip> _playerShip;
    engine::Ref<engine::Tween> _boostTween;
};
