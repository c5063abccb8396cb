/*
 * Passes the graphic's colour and a blur strength to the material, both scaled by the colour's
 * alpha.
 */
#include "flow/menus/MenuEffectBlur.h"

using namespace engine;

namespace Taldorin::UI {

void MenuEffectBlur::Describe(TypeBuilder<MenuEffectBlur>& type) {
    type.Base<MenuScreenEffectBase>();
    type.Field("intensity", &MenuEffectBlur::intensity);
    type.Method("SetIntensity", &MenuEffectBlur::SetIntensity);
}

void MenuEffectBlur::UpdateMaterial(engine::Material& material) {
    const Color color = GetColor();
    // Black at alpha 0.5 tints mid grey, and the intensity is halved with it.
    material.SetColor("_Color", Lerp(Colors::White, color, color.a));
    material.SetFloat("_Intensity", intensity * color.a);
}

}
