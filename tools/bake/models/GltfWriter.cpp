/*
 * Writes a model as binary glTF by growing a JSON tree and one binary buffer side by side. The
 * adding methods append an item to a list and return its index, by which later items refer to it.
 * Nodes are added in the order of the joints, so a joint's index is also its node's index, and
 * clips and children rely on that. Finish comes last, as it records the buffer's size and joins
 * the two halves.
 */
#include "bake/models/GltfWriter.h"

#include "bake/Bytes.h"

#include <glm/gtc/color_space.hpp>
#include <nlohmann/json.hpp>

namespace bake {

using namespace engine;
using Json = nlohmann::json;

namespace {

constexpr int UnsignedShort = 5123;
constexpr int UnsignedInt = 5125;
constexpr int Float = 5126;

/// A coarse mesh that keeps more than this share of the triangles is not worth having.
constexpr float WorthwhileShare = 0.85f;

/// glTF is right-handed, so x is mirrored on the way out.
Vec3 Mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

Vec4 Mirrored(Quat rotation) {
    // Mirroring x keeps a turn about the x axis and reverses turns about y and z. The result lies
    // in glTF's order x, y, z, w and has unit length, as the format demands.
    return Normalized(Vec4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}

template <int N>
Json ToJson(Vec<N> vector) {
    return std::vector<float>(&vector.x, &vector.x + N);
}

float IndexCount(const Mesh& mesh) {
    size_t count = 0;
    for (const Patch& patch : mesh)
        count += patch.indices.size();
    return static_cast<float>(count);
}

class Document {
public:
    explicit Document(const std::string& name) : folder(std::filesystem::path(name).parent_path()) {}

    // A parent must be added before its children, since a child enters itself in its parent's
    // list.
    void AddNode(const Joint& joint, const Pose& pose, const Mesh& mesh, const Mesh& coarse, const Mesh& far) {
        Json node{{"name", joint.name},
                  {"translation", ToJson(Mirrored(pose.position))},
                  {"rotation", ToJson(Mirrored(pose.rotation))}};
        if (!mesh.empty()) {
            const int index = AddMesh(mesh);
            node["mesh"] = index;
            // With 1000 indices in the full mesh, a coarse one is written only below 850. An empty
            // coarse mesh is noted as -1 instead of being written as a mesh without primitives.
            if (IndexCount(coarse) < IndexCount(mesh) * WorthwhileShare) {
                const int coarseIndex = coarse.empty() ? -1 : AddMesh(coarse);
                json["meshes"][index]["extras"]["coarse"] = coarseIndex;
                // The far mesh hangs on the coarse one just as the coarse one hangs on the full
                // one, and must be worthwhile against the coarse. AddMesh on the right runs before
                // the left side is looked up, so the growing list does not invalidate the
                // reference.
                if (coarseIndex >= 0 && !far.empty() && IndexCount(far) < IndexCount(coarse) * WorthwhileShare)
                    json["meshes"][coarseIndex]["extras"]["coarse"] = AddMesh(far);
            }
        }
        const int index = Add("nodes", std::move(node));
        (joint.parent ? json["nodes"][*joint.parent]["children"] : json["scenes"][0]["nodes"]).push_back(index);
    }

    void AddClip(const Clip& clip) {
        Json animation{{"name", clip.name}};
        // All channels of the clip share these times. glTF requires the smallest and largest time
        // here, so a clip needs at least one.
        const int times =
            AddAccessor(clip.times, Float, "SCALAR", {{"min", {clip.times.front()}}, {"max", {clip.times.back()}}});
        const auto addChannel = [&](size_t joint, const char* path, int values) {
            // The channel goes in before its sampler, so the present number of samplers is the
            // index that the sampler is about to get.
            animation["channels"].push_back(
                {{"sampler", animation["samplers"].size()}, {"target", {{"node", joint}, {"path", path}}}});
            animation["samplers"].push_back({{"input", times}, {"output", values}});
        };
        for (const auto& [joint, poses] : clip.poses) {
            std::vector<Vec3> positions;
            std::vector<Vec4> rotations;
            for (const Pose& pose : poses) {
                positions.push_back(Mirrored(pose.position));
                const Vec4 rotation = Mirrored(pose.rotation);
                // A quaternion and its negative are the same rotation. Flipping the sign to agree
                // with the previous key keeps interpolation on the short way: after (0, 0, 0, 1),
                // a key (0, 0, 0, -1) is stored as (0, 0, 0, 1).
                rotations.push_back(rotations.empty() ? rotation : rotation * Sign(Dot(rotation, rotations.back())));
            }
            addChannel(joint, "translation", AddAccessor(positions, Float, "VEC3"));
            addChannel(joint, "rotation", AddAccessor(rotations, Float, "VEC4"));
        }
        for (const Clip::Event& event : clip.events)
            animation["extras"]["events"].push_back({{"time", event.time}, {"call", event.call}});
        Add("animations", std::move(animation));
    }

    std::string Finish() {
        constexpr std::uint32_t Version = 2;
        // 12 bytes of file header and 8 for the header of each of the two chunks.
        constexpr size_t HeadersSize = 28;
        // Must come before the dump, and after everything that adds to the buffer. The text is
        // then padded before its size is written, as the chunk length counts the padding.
        Add("buffers", {{"byteLength", binary.size()}});
        std::string text = json.dump();
        Pad(text, ' ');
        std::string file = "glTF";
        AppendBytes(file, Version, static_cast<std::uint32_t>(HeadersSize + text.size() + binary.size()),
                    static_cast<std::uint32_t>(text.size()));
        file += "JSON" + text;
        AppendBytes(file, static_cast<std::uint32_t>(binary.size()));
        // The null is added as a character of its own, since a string literal would end before it.
        // The buffer needs no padding here, as each accessor has already padded it.
        return file + "BIN" + '\0' + binary;
    }

private:
    // Rounds up to a multiple of 4, so 5 bytes become 8 and 8 stay 8. The binary glTF format wants
    // spaces after JSON and zeros after binary data.
    static void Pad(std::string& bytes, char filler) { bytes.resize((bytes.size() + 3) / 4 * 4, filler); }

    int Add(const char* list, Json item) {
        json[list].push_back(std::move(item));
        return static_cast<int>(json[list].size()) - 1;
    }

    template <class T>
    int AddAccessor(const std::vector<T>& values, int componentType, const char* type, Json accessor = {}) {
        const size_t size = values.size() * sizeof(T);
        // The offset is read before the values are appended, and the length leaves out the
        // padding: three 16-bit indices count as 6 bytes while the buffer grows by 8. Each view
        // therefore starts at a multiple of 4.
        accessor["bufferView"] =
            Add("bufferViews", {{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", size}});
        accessor["componentType"] = componentType;
        accessor["type"] = type;
        accessor["count"] = values.size();
        Pad(binary.append(reinterpret_cast<const char*>(values.data()), size), '\0');
        return Add("accessors", std::move(accessor));
    }

    // Each patch becomes a primitive. The mesh must not be empty, which AddNode checks before each
    // call.
    int AddMesh(const Mesh& mesh) {
        Json primitives;
        for (const Patch& patch : mesh)
            primitives.push_back({{"attributes", AddVertices(patch)},
                                  {"indices", AddIndices(patch)},
                                  {"material", AddMaterial(patch.material)}});
        return Add("meshes", {{"primitives", std::move(primitives)}});
    }

    Json AddVertices(const Patch& patch) {
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;
        std::vector<Vec2> uvs;
        std::vector<glm::u16vec4> colors;
        // Throws for a patch without vertices. The bounds are taken from mirrored positions, as
        // they must match what is stored.
        Vec3 min = Mirrored(patch.vertices.at(0).position);
        Vec3 max = min;
        for (const Vertex& vertex : patch.vertices) {
            positions.push_back(Mirrored(vertex.position));
            normals.push_back(Mirrored(vertex.normal));
            uvs.push_back(vertex.uv);
            // glTF expects linear vertex colours. The components must lie between 0 and 1 to fit
            // into 16 bits, and the mesher caps them at 1.
            colors.emplace_back(glm::round(Vec4(glm::convertSRGBToLinear(vertex.color), 1) * float{UINT16_MAX}));
            min = glm::min(min, positions.back());
            max = glm::max(max, positions.back());
        }
        Json attributes;
        attributes["POSITION"] = AddAccessor(positions, Float, "VEC3", {{"min", ToJson(min)}, {"max", ToJson(max)}});
        attributes["NORMAL"] = AddAccessor(normals, Float, "VEC3");
        attributes["COLOR_0"] = AddAccessor(colors, UnsignedShort, "VEC4", {{"normalized", true}});
        if (!patch.material.picture.empty())
            attributes["TEXCOORD_0"] = AddAccessor(uvs, Float, "VEC2");
        return attributes;
    }

    int AddIndices(const Patch& patch) {
        // Mirroring turns the triangles inside out, and listing their corners backwards turns them back.
        std::vector<std::uint32_t> indices = patch.indices;
        for (size_t first = 0; first < indices.size(); first += 3)
            std::swap(indices[first], indices[first + 2]);
        // The highest 16-bit value is not allowed as an index in glTF, because it can mean a
        // restart. Patches with 65535 vertices or more therefore use 32 bits.
        if (patch.vertices.size() >= UINT16_MAX)
            return AddAccessor(indices, UnsignedInt, "SCALAR");
        return AddAccessor(std::vector<std::uint16_t>(indices.begin(), indices.end()), UnsignedShort, "SCALAR");
    }

    int AddMaterial(const Material& material) {
        // Equal materials are written once for the whole document, however many meshes use them.
        if (const auto known = std::ranges::find(materials, material); known != materials.end())
            return static_cast<int>(known - materials.begin());
        Json surface{{"metallicFactor", 0}, {"roughnessFactor", 0.8}};
        if (!material.picture.empty()) {
            // The path is worked out from the names alone, so the picture need not exist yet. From
            // a model in "models", the picture "skins/a" is reached as "../pictures/skins/a.png".
            const auto file = std::filesystem::path("pictures/" + material.picture + ".png").lexically_relative(folder);
            const int image = Add("images", {{"name", material.picture}, {"uri", file.string()}});
            surface["baseColorTexture"]["index"] = Add("textures", {{"source", image}});
        }
        materials.push_back(material);
        return Add("materials", {{"name", material.name},
                                 {"pbrMetallicRoughness", std::move(surface)},
                                 {"emissiveFactor", ToJson(glm::convertSRGBToLinear(material.emission))}});
    }

    std::filesystem::path folder;
    Json json{{"asset", {{"version", "2.0"}}}, {"scene", 0}};
    std::string binary;
    // Kept in step with the JSON list of materials, so a position here is the index there.
    std::vector<Material> materials;
};

}

std::string WriteGltf(const Assembly& assembly, const Meshes& meshes, const std::vector<Clip>& clips,
                      const std::string& name) {
    Document document(name);
    // All three lists are read by the same joint index, so the coarse and far meshes must come
    // from assemblies with the same joints in the same order.
    for (size_t joint = 0; joint < meshes.full.size(); ++joint)
        document.AddNode(assembly.Joints()[joint], RestPose(assembly, joint), meshes.full[joint], meshes.coarse[joint],
                         meshes.far.empty() ? Mesh() : meshes.far[joint]);
    for (const Clip& clip : clips)
        document.AddClip(clip);
    return document.Finish();
}

}
