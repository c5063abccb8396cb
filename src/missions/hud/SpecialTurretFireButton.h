#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

/// The fire button of the special turret: hidden until the turret is first ready, then lit while it can fire,
/// dimmed while its target is out of reach, with a ring that drains while it fires and refills while it cools down.
class SpecialTurretFireButton : public engine::Component {
public:
    engine::Ref<engine::Image> FireButtonImage;
    engine::Ref<engine::Image> ButtonTimerImage;
    engine::Ref<engine::Image> ButtonIconImage;
    engine::Color TurretReadyColor{1, 1, 1, 1};
    engine::Color TurretOutOfRangeColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color TurretUsedColor{0.35f, 0.35f, 0.35f, 1};
    engine::Color DurationColor{0.95f, 0.66f, 0.17f, 1};
    engine::Color CooldownColor{0.6f, 0.6f, 0.6f, 1};
    engine::Color CooldownColorBack{0.3f, 0.3f, 0.3f, 1};

    static void Describe(engine::TypeBuilder<SpecialTurretFireButton>& type);

    bool FireReady() const { return fireReady; }

    void FireButtonClicked();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void ShowImages(bool shown);
    void SetClickable(bool clickable);
    void EventManager_OnSpecialTurretAvailable(TurretType type);
    void EventManager_OnUpdateSpecialTurretDuration(float fraction);
    void EventManager_OnUpdateSpecialTurretCooldown(float fraction);
    void EventManager_OnSpecialTurretInRange(bool value) { inRange = value; }

    bool init = false;
    bool inRange = false;
    bool fireReady = false;
};
