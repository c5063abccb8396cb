#include "engine/render/backend/MeshPass.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

/// The forms of shaders/mesh.glsl. The first four are chosen by the sum of `Textured` and `Shadowed`, and `Faceted`
/// adds to them for a faceted mesh.
enum Variant { Plain, Textured, Shadowed, Dissolving = 4, Unlit, Faceted };
constexpr std::array VariantSwitches{"",
                                     "TEXTURED",
                                     "SHADOWED",
                                     "TEXTURED SHADOWED",
                                     "DISSOLVING SHADOWED",
                                     "TEXTURED UNLIT",
                                     "FACETED",
                                     "TEXTURED FACETED",
                                     "SHADOWED FACETED",
                                     "TEXTURED SHADOWED FACETED"};

/// Where each form comes in the drawing of solid meshes. Near things come first, to hide what lies behind them
/// before it is shaded: what stands within the ball of shadows, then the ground, which hides what lies beyond a
/// hill, then what stands beyond the ball.
constexpr std::array<std::uint64_t, VariantSwitches.size()> DrawingOrder{9, 8, 1, 0, 2, 3, 7, 6, 5, 4};

/// A mesh turns coarse at this distance plus so many of its radii, and is too small to see at so many radii.
constexpr float CoarseDistance = 40;
constexpr float CoarseRadii = 4;
constexpr float VanishingRadii = 450;

/// A coarse mesh gives way to its own coarse mesh, the far one, at this distance plus so many radii.
constexpr float FarDistance = 90;
constexpr float FarRadii = 8;

/// Beyond this distance a coarse shadow no longer shows against the fine mesh that it falls on, and beyond the second
/// the small pieces that a far mesh leaves out throw shadows of a texel or two.
constexpr float CoarseShadowDistance = 24;
constexpr float FarShadowDistance = 60;

/// The repair glow starts to fade at the first "_time" and is gone at the second.
constexpr float RepairFadeStart = -70;
constexpr float RepairFadeEnd = -100;

const Vec3 HighlightColor{1.0f, 0.68f, 0.16f};
const Vec3 SilhouetteTint{0.16f, 0.17f, 0.2f};

bool IsBlended(const MaterialProperties& material) {
    return material.shader == Shader::Transparent || material.shader == Shader::Additive;
}

/// Within this distance of a mesh's centre it is drawn fine.
float FineReach(float radius) {
    return CoarseDistance + CoarseRadii * radius;
}

/// The farthest from its box at which some part of the mesh would be drawn fine.
float PartsReach(const Mesh& mesh, const Mat4& matrix) {
    if (mesh.Parts.empty())
        return FineReach(Length(mesh.GetBounds().Transformed(matrix).extents));
    float reach = 0;
    for (const Ref<Mesh>& part : mesh.Parts)
        reach = std::max(reach, PartsReach(*part, matrix));
    return reach;
}

const Mesh* Coarser(const Mesh& mesh) {
    return mesh.IsDetail ? nullptr : mesh.Coarse ? mesh.Coarse.Get() : &mesh;
}

/// The mesh that a view draws in the place of one so far away, at most two steps coarser.
const Mesh* AtDistance(const Mesh& mesh, float distance, float radius) {
    if (distance < FineReach(radius))
        return &mesh;
    const Mesh* coarse = Coarser(mesh);
    return coarse && coarse != &mesh && distance >= FarDistance + FarRadii * radius ? Coarser(*coarse) : coarse;
}

/// The mesh whose shadow stands in for one's so far away.
const Mesh* CasterAt(const Mesh& mesh, float distance) {
    if (distance < CoarseShadowDistance)
        return &mesh;
    const Mesh* coarse = Coarser(mesh);
    return coarse && coarse != &mesh && distance >= FarShadowDistance ? Coarser(*coarse) : coarse;
}

/// Tells apart the objects that are alive at one time.
std::uint64_t Serial(const Object* object) {
    return object ? object->GetHandle().Id() & 0xffffff : 0;
}

/// Meshes that can be joined rank alike, so that they meet in the order.
std::uint64_t MeshRank(const Mesh& mesh) {
    return MeshBatches::Joinable(mesh) ? 0 : Serial(&mesh);
}

MeshInstance MakeInstance(const MaterialProperties& material, const Mat4& matrix) {
    const Mat4 rows = glm::transpose(matrix);
    const Color color = material.color * material.paint;
    Vec3 tint = color.ToVector();
    Vec3 glow = material.emits ? Vec3(material.emission.ToVector()) : Vec3(0);
    float strength = material.color.a * InverseLerp(RepairFadeEnd, RepairFadeStart, material.time);

    if (material.shader == Shader::Highlight) {
        glow += HighlightColor * material.blend;
    } else if (material.shader == Shader::Locked) {
        tint *= SilhouetteTint;
    } else if (material.shader == Shader::Unlit) {
        strength = 1;
    } else if (IsBlended(material)) {
        tint *= color.a;
        strength = material.shader == Shader::Transparent ? color.a : 0;
    }
    return {{rows[0], rows[1], rows[2]},
            {tint, strength},
            {glow, material.dissolve},
            {material.textureOffset, material.textureScale, material.time}};
}

}

MeshPass::MeshPass(Gpu& gpu) : gpu(gpu), depthProgram(gpu.Compile("mesh", "DEPTH")) {
    for (const char* switches : VariantSwitches)
        programs.push_back(gpu.Compile("mesh", switches));

    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowMapSize, ShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    glBindTexture(GL_TEXTURE_2D, 0);

    glActiveTexture(GL_TEXTURE0 + static_cast<int>(TextureUnit::Shadow));
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(TextureUnit::Picture));
}

void MeshPass::Collect(const View& view, const Stage& stage) {
    casters.Clear();
    solid.Clear();
    blended.Clear();

    const MaterialProperties plainWhite;
    stage.Renderers().ForEach([&](const MeshRenderer& renderer) {
        const Mesh* mesh = renderer.GetMesh().Get();
        const MaterialProperties* material = renderer.GetMaterial().Get();
        const Bounds bounds = renderer.WorldBounds();
        if (mesh && view.camera.Reaches(bounds, renderer.GetOwner().Layer()))
            Add(view, {*mesh, material ? *material : plainWhite, renderer.GetTransform().Matrix(), bounds,
                       renderer.CastsShadow});
    });
}

void MeshPass::DrawShadows() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowTarget);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    gpu.SetState({});
    glClear(GL_DEPTH_BUFFER_BIT);
    const DrawStats before = gpu.Stats;
    casters.Draw(gpu, false);
    gpu.Stats.shadowTriangles += gpu.Stats.triangles - before.triangles;
    gpu.Stats.shadowVertices += gpu.Stats.vertices - before.vertices;
}

void MeshPass::Prepare() {
    for (const MeshBatches* batches : {&casters, &solid, &blended})
        batches->Prepare(gpu);
}

void MeshPass::Add(const View& view, const Item& item) {
    // Within the ball of shadows each part chooses for itself whether it takes them.
    if (!item.mesh.Parts.empty() && (Distance(view.eye, item.bounds.ClosestPoint(view.eye)) * view.lensFactor <
                                         PartsReach(item.mesh, item.matrix) ||
                                     view.ReceivesShadow(item.bounds.center, Length(item.bounds.extents))))
        return AddParts(view, item);
    const bool visible = view.frustum.Touches(item.bounds);
    const bool casts = item.castsShadow && !IsBlended(item.material) && item.material.dissolve < 0.5f &&
                       view.shadowFrustum.Touches(item.bounds) && view.MayShowShadowOf(item.bounds);
    if (!visible && !casts)
        return;

    const float distance = Distance(view.eye, item.bounds.center) * view.lensFactor;
    const float radius = Length(item.bounds.extents);
    const MeshInstance instance = MakeInstance(item.material, item.matrix);
    if (const Mesh* mesh = CasterAt(item.mesh, distance); mesh && casts && !mesh->IsCastByAnother) {
        const Mesh& caster = mesh->Caster ? *mesh->Caster : *mesh;
        casters.Add(MeshRank(caster),
                    {&depthProgram, nullptr, &caster, item.material.twoSided, MeshBatches::Joinable(caster)}, instance);
    }

    const Mesh* mesh = AtDistance(item.mesh, distance, radius);
    if (mesh && visible && distance < VanishingRadii * radius)
        AddVisible(view, item, *mesh, instance);
}

void MeshPass::AddParts(const View& view, const Item& item) {
    for (const Ref<Mesh>& part : item.mesh.Parts) {
        const Bounds bounds = part->GetBounds().Transformed(item.matrix);
        if (view.frustum.Touches(bounds) || (item.castsShadow && view.shadowFrustum.Touches(bounds)))
            Add(view, {*part, item.material, item.matrix, bounds, item.castsShadow});
    }
}

void MeshPass::AddVisible(const View& view, const Item& item, const Mesh& mesh, const MeshInstance& instance) {
    const MaterialProperties& material = item.material;
    const Texture* picture = material.texture.Get();
    std::uint64_t variant = (picture ? Textured : Plain) +
                            (view.ReceivesShadow(item.bounds.center, Length(item.bounds.extents)) ? Shadowed : Plain);
    if (material.shader == Shader::Dissolve)
        variant = Dissolving;
    else if (material.shader == Shader::Unlit || IsBlended(material))
        variant = Unlit;
    else if (mesh.IsFaceted)
        variant += Faceted;

    const bool joins = MeshBatches::Joinable(mesh) && variant != Dissolving;
    const MeshBatches::Style style{&programs[variant], picture, &mesh, material.twoSided, joins};
    if (IsBlended(material))
        blended.Add(~std::uint64_t(SquaredLength(item.bounds.center - view.eye)), style, instance);
    else
        solid.Add(DrawingOrder[variant] << 48 | Serial(picture) << 24 | (joins ? 0 : Serial(&mesh)), style, instance);
}

}
