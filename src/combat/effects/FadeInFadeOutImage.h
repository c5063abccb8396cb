#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Graphic;
class Tween;
}

namespace Taldorin::Effects {

/// Fades interface graphics in to one colour when enabled, then after a pause out to another, and then switches
/// its object off.
class FadeInFadeOutImage : public engine::Component {
public:
    std::vector<engine::Ref<engine::Graphic>> Graphics;
    engine::Color StartColor;
    engine::Color EndColor;
    engine::Ease StartEase = engine::Ease::OutQuad;
    engine::Ease EndEase = engine::Ease::OutQuad;
    float StartFadeDuration = 1;
    float EndFadeDuration = 1;

    /// Delays, in seconds, of the two fades.
    float StartFade = 0;
    float EndFade = 1;

    static void Describe(engine::TypeBuilder<FadeInFadeOutImage>& type);

    virtual void OnStartFadeComplete();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<engine::Ref<engine::Tween>> tweens;
};

}
