/*
 * Draws one white quad over the graphic's area with a material of its own. The material is built
 * from Shader on first use, passed through UpdateMaterial each time CurrentMaterial is asked for,
 * and dropped when the graphic is disabled.
 */
#include "flow/menus/MenuScreenEffectBase.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Box.h"

using namespace engine;

namespace Taldorin::UI {

void MenuScreenEffectBase::Describe(TypeBuilder<MenuScreenEffectBase>& type) {
    type.Base<Graphic>();
    type.Field("Shader", &MenuScreenEffectBase::Shader);
    type.Method("FillScreen", &MenuScreenEffectBase::FillScreen);
}

void MenuScreenEffectBase::FillScreen() {
    GetTransform().SetLocalScale(Vec3(1));
    GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    Box& box = GetBox();
    box.SetAnchor(Anchor::Fill());
    box.SetPivot(Vec2(0));
    box.SetOwnSize(Vec2(0));
    box.SetOffset(Vec2(0));
}

// A change of Shader shows only after the material has been dropped, since an existing one is
// returned as it is.
engine::Material& MenuScreenEffectBase::GetMaterial() {
    if (!material)
        material = engine::Material::Make(Shader);
    return *material;
}

const engine::Material* MenuScreenEffectBase::CurrentMaterial() {
    engine::Material& own = GetMaterial();
    UpdateMaterial(own);
    return &own;
}

void MenuScreenEffectBase::Fill(Figure& figure, const FigureSetting& setting) {
    figure.AddQuad(setting.area, {{0, 0}, {1, 1}}, Colors::White);
}

void MenuScreenEffectBase::OnDisabled() {
    material.reset();
}

}
