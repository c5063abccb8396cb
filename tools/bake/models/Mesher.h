#pragma once

#include "bake/models/Occlusion.h"

namespace bake {

/// One of the four materials that art/README.md describes.
struct Material {
    std::string name;

    /// The path of its picture, if it has one.
    std::string picture;
    engine::Vec3 emission;

    bool operator==(const Material&) const = default;
};

struct Vertex {
    engine::Vec3 position;
    engine::Vec3 normal;
    engine::Vec2 uv;

    /// As an artist picks it (sRGB).
    engine::Vec3 color;
};

/// The triangles of one joint that share a material, in that joint's space.
struct Patch {
    Material material;

    /// Holds the pieces of still joints, apart from the joint's own, so that they keep the model's material where
    /// the game gives the joint's own pieces another, such as a skin.
    bool carried = false;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

using Mesh = std::vector<Patch>;

/// Gives an assembly's faces their normals, colours, shadows and texture coordinates.
class Mesher {
public:
    /// The skin is laid over `skinBounds`, which must be the same for both finenesses of a model.
    Mesher(const engine::Node& recipe, const Assembly& assembly, const engine::Bounds& skinBounds);

    /// One mesh for each joint; most are empty.
    std::vector<Mesh> Build() const;

private:
    Material MaterialOf(const Style& style) const;
    void AddPiece(const Piece& piece, Patch& patch) const;
    float Light(const Piece& piece, engine::Vec3 corner, engine::Vec3 normal, engine::Vec3 inwards) const;
    engine::Vec2 SkinUv(engine::Vec3 point, engine::Vec3 faceNormal) const;

    const Assembly& assembly;
    engine::Bounds skinBounds;
    std::string skin;
    float shade = 0;
    Occlusion occlusion;
};

}
