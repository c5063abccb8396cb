#pragma once

#include "core/utility/ResourceProperty.h"
#include "engine/render/Material.h"

/// One look of a vehicle, sold for gold. The skin with the id "Default" is the one a vehicle starts with.
struct Skin {
    std::string Id;
    int Cost = 0;
    engine::Ref<engine::Material> SkinMaterial;
    engine::Ref<engine::Material> TurretMaterial;
    Taldorin::Utility::ResourceSprite Sprite;

    static constexpr std::string_view DefaultId = "Default";

    static void Describe(engine::TypeBuilder<Skin>& type);
};
