/*
 * Turns the pieces of an assembly into one mesh per joint, with colour and light baked into the
 * vertices. Build sorts pieces into patches by material, and AddPiece fills a patch, taking each
 * corner's normal from Blend, its colour from BaseColor and Light, and its place in the picture
 * from SkinUv or the face itself. Positions stay in the model's space for all of this and are
 * moved into the joint's space only when a vertex is stored.
 */
#include "bake/models/Mesher.h"

#include "bake/recipes/Values.h"
#include "engine/math/Random.h"

namespace bake {

using namespace engine;

namespace {

using Surface = Style::Surface;

constexpr float DefaultShade = 0.6f;
constexpr float DefaultReach = 1.2f;

/// Faces that meet at a wider angle keep a hard edge even on a smooth shape.
constexpr float CreaseDegrees = 62;
constexpr float BevelBrightness = 1.16f;

/// Paint stays this much below white, which leaves room for its bevels to be lighter.
constexpr float PaintBrightness = 0.86f;

/// A glowing surface takes little light of its own.
constexpr float GlowBrightness = 0.3f;

/// A skin's picture covers at least this many metres, and its painted part stays clear of the white corner.
constexpr float SkinMetres = 8;
constexpr float SkinMiddle = 0.53f;
constexpr float SkinShare = 0.9f;
constexpr float WhiteCorner = 0.02f;

/// What the faces that meet smoothly at a corner have in common.
struct Corner {
    Vec3 normal;

    /// Leads from the corner towards the middle of those faces.
    Vec3 inwards;
};

Corner Blend(const Face& face, Vec3 corner, const std::vector<const Face*>& neighbours) {
    Corner sum;
    float count = 0;
    for (const Face* other : neighbours) {
        // The face itself is among its neighbours and meets itself at no angle, so the count is at
        // least 1.
        if (Angle(other->Normal(), face.Normal()) < CreaseDegrees) {
            // The root softens the weight of large faces: one with four times the area counts
            // twice as much.
            sum.normal += other->Normal() * std::sqrt(Length(other->AreaNormal()));
            sum.inwards += other->Center() - corner;
            ++count;
        }
    }
    // Flattened onto the surface, so that a step inwards does not lead into or out of the solid.
    return {Normalized(sum.normal), ProjectOnPlane(sum.inwards / count, Normalized(sum.normal))};
}

Vec3 BaseColor(const Style& style, const Face& face, float height) {
    // Seeded by the face's centre, so all corners of a face agree and each bake gives the same
    // result. A variation of 0.1 gives factors from 0.9 to 1.1.
    const float variation = Random(PointKey(face.Center())).Range(-style.variation, style.variation);
    // White paint comes out at 0.86 on plain faces and at 0.86 * 1.16, just under 1, on bevels.
    return Lerp(style.color, style.topColor.value_or(style.color), height) * (1 + variation) *
           (face.isBevel ? BevelBrightness : 1) * (style.surface == Surface::Painted ? PaintBrightness : 1);
}

}

Mesher::Mesher(const Node& recipe, const Assembly& assembly, const Bounds& skinBounds)
    : assembly(assembly), skinBounds(skinBounds), skin(recipe["skin"] ? recipe["skin"].Text() : ""),
      shade(Number(recipe["shade"], DefaultShade)),
      occlusion(assembly, Number(recipe["reach"], DefaultReach), Flag(recipe["grounded"], true)) {}

std::vector<Mesh> Mesher::Build() const {
    // Joints that hold no pieces keep an empty mesh, so that the index of a mesh is that of its
    // joint.
    std::vector<Mesh> meshes(assembly.Joints().size());
    for (const Piece& piece : assembly.Pieces()) {
        if (piece.visible.empty())
            continue;
        Mesh& mesh = meshes[piece.meshJoint];
        const Material material = MaterialOf(piece.style);
        // Marks pieces of a joint that stands still within another joint's mesh. They get a patch
        // of their own even where the material is the same.
        const bool carried = piece.meshJoint != piece.joint;
        const auto patch = std::ranges::find_if(
            mesh, [&](const Patch& patch) { return patch.material == material && patch.carried == carried; });
        AddPiece(piece, patch != mesh.end() ? *patch : mesh.emplace_back(Patch{material, carried}));
    }
    return meshes;
}

Material Mesher::MaterialOf(const Style& style) const {
    if (style.surface == Surface::Glowing)
        return {"Glow", "", style.color};
    if (style.surface == Surface::Track)
        return {"Track", "materials/track"};
    // Bare and painted pieces share this material. Bare ones point at the picture's white corner,
    // which leaves their vertex colour as it is.
    return skin.empty() ? Material{"Plain"} : Material{"Paint", "skins/" + skin};
}

void Mesher::AddPiece(const Piece& piece, Patch& patch) const {
    std::map<std::uint64_t, std::vector<const Face*>> facesAt;
    // Neighbours come from the whole solid and not just its visible faces, so leaving faces out
    // does not change the shading of the rest. On a flat shape the map stays empty and each face
    // uses its own normal.
    if (*piece.style.isSmooth)
        for (const Face& face : piece.solid.faces)
            for (const Vec3& corner : face.corners)
                facesAt[PointKey(corner)].push_back(&face);

    const Bounds bounds = piece.solid.Bounds();
    const Pose toJoint = assembly.Joints()[piece.meshJoint].pose.Inverse();
    // Corners share a vertex only if position, normal, colour and uv all agree, so hard edges keep
    // separate vertices. The map is made anew for each piece, while the indices count on from what
    // the patch already holds.
    std::map<std::array<std::uint64_t, 4>, std::uint32_t> known;
    for (const Face& face : piece.visible) {
        std::vector<std::uint32_t> indices;
        for (size_t index = 0; index < face.corners.size(); ++index) {
            const Vec3 point = face.corners[index];
            const Corner corner = Blend(face, point, facesAt.empty() ? std::vector{&face} : facesAt[PointKey(point)]);
            const Vec3 color = BaseColor(piece.style, face, InverseLerp(bounds.Min().y, bounds.Max().y, point.y));
            const Vec2 uv = !face.uvs.empty()                         ? face.uvs[index]
                            : piece.style.surface == Surface::Painted ? SkinUv(point, face.Normal())
                                                                      : Vec2(WhiteCorner);
            const auto [entry, isNew] =
                known.try_emplace({PointKey(point), PointKey(corner.normal), PointKey(color), PointKey({uv, 0})},
                                  static_cast<std::uint32_t>(patch.vertices.size()));
            if (isNew)
                patch.vertices.push_back({(toJoint * Pose{point}).position, toJoint.rotation * corner.normal, uv,
                                          glm::min(color * Light(piece, point, corner.normal, corner.inwards), 1.0f)});
            indices.push_back(entry->second);
        }
        // The triangles name corners of the face, which are translated here into vertices of the
        // patch.
        for (const size_t index : face.Triangulate())
            patch.indices.push_back(indices[index]);
    }
}

float Mesher::Light(const Piece& piece, Vec3 corner, Vec3 normal, Vec3 inwards) const {
    // Measured a little way into the face, as the corner itself often lies in a crack.
    constexpr float Inset = 0.25f;
    if (piece.style.surface == Surface::Glowing)
        return GlowBrightness;
    // With the default shade of 0.6, a corner with no openness keeps 0.4 of its brightness. A
    // shade of 0 skips the measuring.
    return shade == 0 ? 1 : Lerp(1 - shade, 1, occlusion.Openness(corner + inwards * Inset, normal));
}

Vec2 Mesher::SkinUv(Vec3 point, Vec3 faceNormal) const {
    const Vec3 size = skinBounds.Size();
    // One divisor for all axes keeps the picture unstretched. Points within the bounds come out
    // between -0.5 and 0.5, which ends up between 0.08 and 0.98 in the picture. A model 4 metres
    // long uses only half of that span.
    const Vec3 local = (point - skinBounds.center) / std::max({SkinMetres, size.x, size.y, size.z});
    const Vec3 facing = glm::abs(faceNormal);
    // Projects along the axis that the face looks along most. The factor of 0.8 favours the view
    // from above, so a slope of 45 degrees counts as top. Signs are dropped, so opposite sides
    // share the same part of the picture.
    const Vec2 flat = facing.y > std::max(facing.x, facing.z) * 0.8f ? Vec2(local.z, local.x)
                      : facing.x > facing.z * 0.8f                   ? Vec2(local.z, -local.y)
                                                                     : Vec2(local.x, -local.y);
    return SkinMiddle + flat * SkinShare;
}

}
