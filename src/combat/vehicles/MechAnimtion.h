#pragma once

#include "engine/scene/Component.h"

class CharacterShip;
class GameCamera;
class Health;
class MechAudio;
class MechPlayerInput;

namespace engine {
class Animator;
class Walker;
}

/// Drives a mech's walk from its legs' speed, steering, move direction and the camera's turn, and swings its legs
/// toward the way it walks.
class MechAnimtion : public engine::Component {
public:
    /// The walking speed at which the walk plays at its own pace.
    float AnimSpeedModifier = 1;
    float steerInput = 0;
    bool specialRotationPoint = false;
    engine::Ref<engine::Transform> rotationPoint;
    engine::Vec3 camForward{0};

    static void Describe(engine::TypeBuilder<MechAnimtion>& type);

    virtual void OnDeath();
    void OnShipSpawned();
    void SetMechAudio(MechAudio& audio) { _mechAudio = audio; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Animator> Animator();
    void EventManager_OnSteeringInputChanged(float item) { steerInput = item; }
    void EventManager_OnCameraForward(engine::Vec3 item) { camForward = item; }

    engine::Ref<engine::Walker> _FPPlayer;
    engine::Ref<MechPlayerInput> _input;
    engine::Ref<Health> _health;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<CharacterShip> _character;
    engine::Ref<GameCamera> _gameCamera;
    engine::Ref<MechAudio> _mechAudio;
    float _smoothAnimDir = 0;
    float _smoothLegs = 0;
};
