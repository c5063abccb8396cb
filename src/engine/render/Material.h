#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace engine {

/// The ways in which a material can be drawn, each with the properties that it adds to "_Color" and "_MainTex".
enum class Shader {
    /// Solid, in sun and shade. The alpha of "_Color" is the strength of the repair glow, which ripples as "_time"
    /// falls and is gone at -100. "_EmissionColor" counts with the keyword "EMISSION".
    Lit,
    /// Lit, and pulsing amber by "_blend".
    Highlight,
    /// Lit, but a dark silhouette.
    Locked,
    /// Charred, and burning away as "_Dissolve" goes from 0 to 1.
    Dissolve,
    /// Solid, in its own colour whatever the light.
    Unlit,
    /// Unlit, with the alpha of "_Color" and of the picture as opacity; `Additive` only ever brightens.
    Transparent,
    Additive,

    // The rest are for the overlay.

    /// Rays in the colour "_wave_Settings" over "_Color", bent by "_scale" and turning at "_timeSpeed".
    Wave,
    /// What lies behind, blurred by "_Intensity" and tinted.
    Blur,
    /// "_Color" closing in from the edges with "_Intensity".
    Vignette,
    /// A gleam that crosses the picture as "_time" goes from 0 to 1.
    Shine,
    /// The picture without its colours.
    Grey,
};

/// The values of a material. The comments give their names in content and in Material's by-name functions.
struct MaterialProperties {
    Shader shader = Shader::Lit;    // "Shader"
    Color color;                    // "_Color"
    Color paint;                    // "Paint", a second tint that the game leaves alone
    Ref<Texture> texture;           // "_MainTex"
    Vec2 textureOffset{0};          // "TextureOffset"
    float textureScale = 1;         // "TextureScale"
    bool twoSided = false;          // "TwoSided"
    bool emits = false;             // "EMISSION"
    Color emission = Colors::Black; // "_EmissionColor"
    float time = -100;              // "_time"
    float blend = 0;                // "_blend"
    float dissolve = 0;             // "_Dissolve"
    float intensity = 0;            // "_Intensity"
    Vec4 wave{0};                   // "_wave_Settings"
    float waveScale = 0;            // "_scale"
    float waveSpeed = 0;            // "_timeSpeed"
    Vec4 lightDirection{0};         // "_WorldLightDir"
};

/// How a surface looks. A property that no shader knows reads as zero, and setting it does nothing.
class Material : public Asset, public MaterialProperties {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// New materials that belong to the caller. Whatever uses one falls back to plain white when it is gone.
    static std::unique_ptr<Material> Make(Shader shader);
    std::unique_ptr<Material> Copy() const;

    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, Ref<Texture> value);
    void SetTextureOffset(std::string_view name, Vec2 offset);
    void SetKeyword(std::string_view name, bool enabled);
};

}
