#pragma once

#include "flow/menus/MenuScreenEffectBase.h"

namespace Taldorin::UI {

/// Blurs what lies behind the menu, tinted by the graphic's colour as far as its opacity goes.
class MenuEffectBlur : public MenuScreenEffectBase {
public:
    float intensity = 1;

    static void Describe(engine::TypeBuilder<MenuEffectBlur>& type);

    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }

protected:
    void UpdateMaterial(engine::Material& material) override;
};

}
