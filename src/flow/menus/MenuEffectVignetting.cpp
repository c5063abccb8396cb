/*
 * Turns the intensity into a vignette strength that climbs steeply near 1, and passes it to the
 * material with the graphic's colour.
 */
#include "flow/menus/MenuEffectVignetting.h"

using namespace engine;

namespace Taldorin::UI {

namespace {

/// Keeps the strength finite as the intensity reaches 1.
constexpr float MostEased = 0.999f;

}

void MenuEffectVignetting::Describe(TypeBuilder<MenuEffectVignetting>& type) {
    type.Base<MenuScreenEffectBase>();
    type.Field("intensity", &MenuEffectVignetting::intensity);
    type.Method("SetIntensity", &MenuEffectVignetting::SetIntensity);
}

float MenuEffectVignetting::EaseOut(float t, float b, float c, float d) {
    const float x = Ratio(t, d) - 1;
    return c * (x * x * x + 1) + b;
}

void MenuEffectVignetting::UpdateMaterial(engine::Material& material) {
    const float eased = std::min(EaseOut(Clamp01(intensity), 0, 1, 1), MostEased);
    material.SetColor("_Color", GetColor());
    // An intensity of 0.5 eases to 0.875 and gives 1 / 0.125 - 1 = 7; the cap of 0.999 limits the
    // strength to about 999.
    material.SetFloat("_Intensity", 1 / (1 - eased) - 1);
}

}
