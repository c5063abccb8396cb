#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace Taldorin::UI {

/// The player's health bar, which pulses red while a quarter or less is left.
class Status : public engine::Component {
public:
    engine::Ref<engine::Image> HealthBar;

    static void Describe(engine::TypeBuilder<Status>& type);

    bool InDanger() const { return engine::IsPlaying(dangerTween); }

    virtual void EventManager_OnPlayerHealthChanged(float fraction);
    virtual void EventManager_OnPlayerSpeedChanged(float /*fraction*/) {}

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Color startColor;
    engine::Ref<engine::Tween> dangerTween;
};

}
