#pragma once

#include "flow/menus/MenuScreenEffectBase.h"

namespace Taldorin::UI {

/// Darkens the screen's edges in the graphic's colour; `intensity` in 0..1 eases out into the shader's strength.
class MenuEffectVignetting : public MenuScreenEffectBase {
public:
    float intensity = 0.5f;

    MenuEffectVignetting() { Shader = engine::Shader::Vignette; }

    static void Describe(engine::TypeBuilder<MenuEffectVignetting>& type);

    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }

    /// A cubic ease out: from b by c over d.
    static float EaseOut(float t, float b, float c, float d);

protected:
    void UpdateMaterial(engine::Material& material) override;
};

}
