#pragma once

#include "missions/hud/Radar.h"

/// The battle's radar: it follows the registrations of the player, enemies, allies, objective targets and
/// destinations, drops the blips of the dead and of places reached, and turns with the camera.
class GameRadar : public Radar {
public:
    /// The template and the look of a target that an objective wants destroyed.
    engine::Ref<engine::Image> TargetSprite;
    float yaw = 0;

    static void Describe(engine::TypeBuilder<GameRadar>& type);

    float GetPlayerRotation() const override { return yaw; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void EventManager_OnRegisterPlayer(engine::Ref<engine::Transform> vehicle);
    void EventManager_OnRegisterEnemy(engine::Ref<engine::Transform> unit);
    void EventManager_OnRegisterAlly(engine::Ref<engine::Transform> unit);
    void EventManager_OnRegisterDestination(engine::Ref<engine::Transform> place);
    void EventManager_OnRegisterTargetEnemy(engine::Ref<engine::Transform> unit);
    void EventManager_OnUnitGone(engine::Ref<engine::Transform> unit);
    void EventManager_OnCameraYawChanged(float value) { yaw = value; }

    /// Whether the unit already has a blip.
    Blip* BlipOf(const engine::Ref<engine::Transform>& target);

    engine::Ref<engine::Box> target;
};
