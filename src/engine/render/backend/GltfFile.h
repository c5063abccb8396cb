#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/render/Mesh.h"

#include <tiny_gltf.h>

#include <filesystem>

namespace engine {

/// A parsed glTF file, and its values in the engine's terms: x mirrored, and colours as an artist picks them.
/// Everything throws for data that does not fit.
class GltfFile {
public:
    struct Pose {
        Vec3 position{0};
        Quat rotation;
        Vec3 scale{1};
    };

    /// Images keep their encoded bytes.
    tinygltf::Model data;

    explicit GltfFile(const std::filesystem::path& location);

    static Pose ReadPose(const tinygltf::Node& node);
    static Color ReadColor(const std::vector<double>& linear);
    std::unique_ptr<Mesh> ReadMesh(const tinygltf::Primitive& primitive) const;
    std::unique_ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation,
                                            const std::vector<std::string>& nodePaths) const;

private:
    /// Parts that the accessor lacks are 1.
    std::vector<Vec4> ReadAccessor(int index) const;
    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name, size_t count,
                                    Vec4 absent) const;
};

}
