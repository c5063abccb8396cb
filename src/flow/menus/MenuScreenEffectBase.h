#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace Taldorin::UI {

/// A graphic over the whole screen whose own material gives the screen an effect behind a menu.
class MenuScreenEffectBase : public engine::Graphic {
public:
    engine::Shader Shader = engine::Shader::Blur;

    static void Describe(engine::TypeBuilder<MenuScreenEffectBase>& type);

    /// Stretches the graphic over its parent.
    void FillScreen();

    const engine::Material* CurrentMaterial() override;

protected:
    /// Brings the material's properties into line with the graphic.
    virtual void UpdateMaterial(engine::Material& /*material*/) {}

    engine::Material& GetMaterial();

    void Fill(engine::Figure& figure, const engine::FigureSetting& setting) override;
    void OnDisabled() override;

private:
    std::unique_ptr<engine::Material> material;
};

}
