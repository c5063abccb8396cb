#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}
namespace Taldorin::UI {
class UIButton;
}

/// The boost button of the walking vehicles: a press asks for a burst of speed, and the button rests for a while,
/// its ring refilling, before it can be pressed again. The rest counts real time. It shows itself while the player's
/// vehicle walks, and hides for one that rolls.
class BoostButton : public engine::Component {
public:
    float BoostDuration = 1;
    float ResetTime = 5;
    engine::Ref<engine::Image> BoostImage;
    engine::Ref<engine::AudioClip> BoostSound;

    static void Describe(engine::TypeBuilder<BoostButton>& type);

    void OnClick();

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void EventManager_OnRegisterPlayer(engine::Ref<engine::Transform> player);

    engine::Routine EnableAfterRest(double seconds);

    engine::Ref<Taldorin::UI::UIButton> button;
    engine::Ref<engine::RunningRoutine> reEnable;
};
