/*
 * Writes wave settings into a material, at once through the setters or over time through tweens.
 * Wave colour and alpha share one shader vector, so both are remembered here and multiplied at
 * each write. Every kind of tween has a slot: starting one stops the tween in that slot and stores
 * the new one through Keep.
 */
#include "combat/effects/WaveFx.h"

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace Taldorin::ShaderFx {

void WaveFx::Describe(TypeBuilder<WaveFx>& type) {
    type.Field("WaveMaterial", &WaveFx::WaveMaterial);
    type.Field("DefaultWaveColor", &WaveFx::DefaultWaveColor);
    type.Field("DefaultBackground", &WaveFx::DefaultBackground);
    type.Field("DefaultScale", &WaveFx::DefaultScale);
    type.Field("DefaultSpeed", &WaveFx::DefaultSpeed);
    type.Field("DefaultAlpha", &WaveFx::DefaultAlpha);
    type.Method("Reset", &WaveFx::Reset);
}

// Colour (1, 0.5, 0) at alpha 0.5 is written as (0.5, 0.25, 0). The colour is remembered even
// without a material.
void WaveFx::SetColor(Vec3 value) {
    waveColor = value;
    if (WaveMaterial)
        WaveMaterial->SetVector("_wave_Settings", Vec4(waveColor * waveAlpha, 0));
}

// Without a material the remembered alpha stays as it was.
void WaveFx::SetAlpha(float value) {
    if (!WaveMaterial)
        return;
    waveAlpha = value;
    WaveMaterial->SetVector("_wave_Settings", Vec4(waveColor * value, 0));
}

void WaveFx::SetBackgroundColor(Color value) {
    if (WaveMaterial)
        WaveMaterial->SetColor("_Color", value);
}

void WaveFx::SetScale(float value) {
    if (WaveMaterial)
        WaveMaterial->SetFloat("_scale", value);
}

void WaveFx::SetSpeed(float value) {
    if (WaveMaterial)
        WaveMaterial->SetFloat("_timeSpeed", value);
}

void WaveFx::Reset() {
    // Stopped first, since a later step of a running tween would overwrite the defaults.
    for (Ref<Tween>* slot : {&fadeTween, &backgroundTween, &colorTween, &scaleTween, &speedTween, &alphaTween})
        StopTween(*slot);
    // This write still uses the old alpha; SetAlpha below writes the vector again with both
    // defaults.
    SetColor(DefaultWaveColor);
    SetBackgroundColor(DefaultBackground);
    SetScale(DefaultScale);
    SetSpeed(DefaultSpeed);
    SetAlpha(DefaultAlpha);
}

// Returns the same tween that it stores, so a delay set by the caller applies to the one that the
// slot can later stop.
Tween& WaveFx::Keep(Ref<Tween>& slot, Tween& tween) {
    slot = tween;
    return tween;
}

Tween& WaveFx::Fade(float to, float duration) {
    StopTween(fadeTween);
    // Each step closes part of the way from wherever the background has got to.
    Tween& tween = Tweens::Value(*this, 0.0f, 1.0f, duration, [this, to](float t) {
        if (!WaveMaterial)
            return;
        // Red, green and blue come from the current colour, so only alpha moves. From alpha 1 to
        // 0, steps at t 0.25, 0.5 and 1 give 0.75, 0.375 and 0: the fade runs ahead of t, and its
        // course depends on the number of steps.
        const Color current = WaveMaterial->GetColor("_Color");
        const Color wanted{current.r, current.g, current.b, to};
        WaveMaterial->SetColor("_Color", Color::FromVector(Lerp(current.ToVector(), wanted.ToVector(), t)));
    });
    tween.OnComplete({this, [this] { StopTween(fadeTween); }});
    return Keep(fadeTween, tween);
}

// Uses another slot than Fade although both write _Color, so starting one does not stop the other.
Tween& WaveFx::TweenBackground(Color from, Color to, float duration) {
    StopTween(backgroundTween);
    return Keep(backgroundTween,
                Tweens::Value(*this, from, to, duration, [this](Color value) { SetBackgroundColor(value); }));
}

Tween& WaveFx::TweenColor(Vec3 from, Vec3 to, float duration) {
    StopTween(colorTween);
    return Keep(colorTween, Tweens::Value(*this, from, to, duration, [this](Vec3 value) { SetColor(value); }));
}

// Reads the scale before the overload stops the running tween, and so goes on from where that one
// had got to.
Tween& WaveFx::TweenScale(float to, float duration) {
    return TweenScale(WaveMaterial ? WaveMaterial->GetFloat("_scale") : 0, to, duration);
}

Tween& WaveFx::TweenScale(float from, float to, float duration) {
    StopTween(scaleTween);
    return Keep(scaleTween, Tweens::Value(*this, from, to, duration, [this](float value) { SetScale(value); }));
}

Tween& WaveFx::TweenSpeed(float from, float to, float duration) {
    StopTween(speedTween);
    return Keep(speedTween, Tweens::Value(*this, from, to, duration, [this](float value) { SetSpeed(value); }));
}

// Starts from the remembered alpha, because the shader vector holds only its product with the
// colour.
Tween& WaveFx::FadeAlpha(float to, float duration) {
    return TweenAlpha(waveAlpha, to, duration);
}

Tween& WaveFx::TweenAlpha(float from, float to, float duration) {
    StopTween(alphaTween);
    return Keep(alphaTween, Tweens::Value(*this, from, to, duration, [this](float value) { SetAlpha(value); }));
}

}
