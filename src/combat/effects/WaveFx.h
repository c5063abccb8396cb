#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Tween;
}

namespace Taldorin::ShaderFx {

/// Drives an animated wave background through its material: the waves' colour and strength, the background
/// colour, the wave scale and the animation speed, each settable and tweenable. A tween of a kind replaces the
/// running one of that kind and is handed back, so that the caller can delay it or run it on real time.
class WaveFx : public engine::Component {
public:
    engine::Ref<engine::Material> WaveMaterial;
    engine::Vec3 DefaultWaveColor{1, 1, 1};
    engine::Color DefaultBackground{0, 0, 0, 1};
    float DefaultScale = 0;
    float DefaultSpeed = 15;
    float DefaultAlpha = 0;

    static void Describe(engine::TypeBuilder<WaveFx>& type);

    void SetColor(engine::Vec3 value);
    void SetAlpha(float value);
    void SetBackgroundColor(engine::Color value);
    void SetScale(float value);
    void SetSpeed(float value);

    /// Stops every tween and puts every property back to its default.
    void Reset();

    engine::Tween& Fade(float to, float duration);
    engine::Tween& TweenBackground(engine::Color from, engine::Color to, float duration);
    engine::Tween& TweenColor(engine::Vec3 from, engine::Vec3 to, float duration);
    engine::Tween& TweenScale(float to, float duration);
    engine::Tween& TweenScale(float from, float to, float duration);
    engine::Tween& TweenSpeed(float from, float to, float duration);
    engine::Tween& FadeAlpha(float to, float duration);
    engine::Tween& TweenAlpha(float from, float to, float duration);

    float WaveAlpha() const { return waveAlpha; }

protected:
    void OnWake() override { Reset(); }

private:
    engine::Tween& Keep(engine::Ref<engine::Tween>& slot, engine::Tween& tween);

    engine::Ref<engine::Tween> fadeTween;
    engine::Ref<engine::Tween> backgroundTween;
    engine::Ref<engine::Tween> colorTween;
    engine::Ref<engine::Tween> scaleTween;
    engine::Ref<engine::Tween> speedTween;
    engine::Ref<engine::Tween> alphaTween;
    engine::Vec3 waveColor{1, 1, 1};
    float waveAlpha = 0;
};

}
