/*
 * Gives access to a material's values by name, through the same field table that content is read
 * with. The typed getters and setters all go through Read and Write, which look up the field and
 * check its type. A new property therefore needs only a member and a line in Describe.
 */
#include "engine/render/Material.h"

namespace engine {

namespace {

constexpr std::string_view MainTexture = "_MainTex";

template <class T>
const FieldInfo* FindProperty(std::string_view name) {
    const FieldInfo* field = TypeOf<Material>().FindField(name);
    // The type must match exactly, as Read and Write cast an untyped pointer on the strength of
    // it. Asking for "TwoSided" as a float finds nothing.
    return field && field->type == &ValueTypeOf<T>() ? field : nullptr;
}

template <class T>
T Read(const Object& material, std::string_view name, T unknown) {
    // The type of the fallback picks T, so GetFloat has to pass 0.0f and not 0.
    const FieldInfo* field = FindProperty<T>(name);
    return field ? *static_cast<const T*>(field->In(&material)) : unknown;
}

template <class T>
void Write(Object& material, std::string_view name, T value) {
    if (const FieldInfo* field = FindProperty<T>(name))
        *static_cast<T*>(field->In(&material)) = value;
}

}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("Shader", &Material::shader);
    type.Field("_Color", &Material::color);
    type.Field("Paint", &Material::paint);
    type.Field("_MainTex", &Material::texture);
    type.Field("TextureOffset", &Material::textureOffset);
    type.Field("TextureScale", &Material::textureScale);
    type.Field("TwoSided", &Material::twoSided);
    type.Field("EMISSION", &Material::emits);
    type.Field("_EmissionColor", &Material::emission);
    type.Field("_time", &Material::time);
    type.Field("_blend", &Material::blend);
    type.Field("_Dissolve", &Material::dissolve);
    type.Field("_Intensity", &Material::intensity);
    type.Field("_wave_Settings", &Material::wave);
    type.Field("_scale", &Material::waveScale);
    type.Field("_timeSpeed", &Material::waveSpeed);
    type.Field("_WorldLightDir", &Material::lightDirection);
}

std::unique_ptr<Material> Material::Make(Shader shader) {
    auto material = Create<Material>();
    material->shader = shader;
    return material;
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = Create<Material>();
    // Only the properties are assigned, not the asset part, so the path has to be carried over
    // separately.
    static_cast<MaterialProperties&>(*copy) = *this;
    copy->SetPath(Path());
    return copy;
}

float Material::GetFloat(std::string_view name) const {
    return Read(*this, name, 0.0f);
}

Color Material::GetColor(std::string_view name) const {
    return Read(*this, name, Colors::Clear);
}

Vec4 Material::GetVector(std::string_view name) const {
    return Read(*this, name, Vec4(0));
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    return Read(*this, name, Ref<Texture>());
}

void Material::SetFloat(std::string_view name, float value) {
    Write(*this, name, value);
}

void Material::SetColor(std::string_view name, Color value) {
    Write(*this, name, value);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    Write(*this, name, value);
}

void Material::SetTexture(std::string_view name, Ref<Texture> value) {
    Write(*this, name, value);
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    // There is one offset, that of the main texture; another name is ignored.
    if (name == MainTexture)
        textureOffset = offset;
}

void Material::SetKeyword(std::string_view name, bool enabled) {
    // Keywords are plain bool fields, so this reaches "TwoSided" as well as "EMISSION".
    Write(*this, name, enabled);
}

}
