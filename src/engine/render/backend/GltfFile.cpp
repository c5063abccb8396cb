/*
 * Loads a binary glTF file through tinygltf and turns its nodes, primitives and animations into
 * poses, meshes and clips. The constructor fills `data`, from which the readers take what they
 * need. Numbers in buffers follow one path: ReadAccessor checks their range and widens them to
 * Vec4, and ReadMesh and ReadClip then mirror them. Positions, normals, rotations and the order of
 * corners have to be mirrored together, or parts would face the wrong way.
 */
#include "engine/render/backend/GltfFile.h"

#include <cstring>
#include <numeric>

namespace engine {

namespace {

// Points and directions only negate x. A rotation keeps x and w and negates y and z: a quarter
// turn about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71), the same turn the other way.
const Vec4 MirrorPoint{-1, 1, 1, 1};
const Vec4 MirrorRotation{1, -1, -1, 1};

// The sRGB curve, straight near black and a power above: 0.5 gives 1.055 * 0.749 - 0.055, about
// 0.735.
float ToDisplay(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

Color ToDisplay(Vec4 linear) {
    return {ToDisplay(linear.r), ToDisplay(linear.g), ToDisplay(linear.b), linear.a};
}

// The numbers replace the first parts of `absent`, and those past the fourth are ignored: an empty
// list gives `absent` back, and three numbers keep its w.
Vec4 Parts(const std::vector<double>& numbers, Vec4 absent) {
    for (size_t part = 0; part < std::min<size_t>(numbers.size(), 4); ++part)
        absent[part] = static_cast<float>(numbers[part]);
    return absent;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied, since the bytes may start where T's alignment forbids a direct read.
    std::memcpy(&value, bytes, sizeof(T));
    // A normalized byte of 255 becomes 1 and one of 51 becomes 0.2; floats ignore the flag.
    const bool scaled = normalized && std::is_integral_v<T>;
    return static_cast<float>(value) / (scaled ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

auto NumberReader(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return &ReadNumber<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &ReadNumber<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return &ReadNumber<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &ReadNumber<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &ReadNumber<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return &ReadNumber<float>;
    default: throw std::runtime_error("an accessor has an unknown kind of number");
    }
}

bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

}

GltfFile::GltfFile(const std::filesystem::path& location) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepEncoded, nullptr);
    std::string error;
    std::string warning;
    // This call reads only the binary container, so a text glTF throws too.
    if (!loader.LoadBinaryFromFile(&data, &error, &warning, location))
        throw std::runtime_error("this is no glTF file: " + error.substr(0, error.find('\n')));
}

GltfFile::Pose GltfFile::ReadPose(const tinygltf::Node& node) {
    Vec4 position = Parts(node.translation, Vec4(0));
    Vec4 rotation = Parts(node.rotation, {0, 0, 0, 1});
    Vec3 scale = Parts(node.scale, Vec4(1));
    // A matrix lists its columns one after another and overrides the separate values: the length
    // of a column is the scale, its direction the axis, and numbers 12 to 14 are the position.
    if (node.matrix.size() == 16) {
        glm::mat3 axes;
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 column(node.matrix[4 * axis], node.matrix[4 * axis + 1], node.matrix[4 * axis + 2]);
            scale[axis] = Length(column);
            axes[axis] = Normalized(column);
            position[axis] = static_cast<float>(node.matrix[12 + axis]);
        }
        const Quat turn = glm::quat_cast(axes);
        rotation = {turn.x, turn.y, turn.z, turn.w};
    }
    // The scale stays as it is, for mirroring x before and after it cancels out.
    rotation *= MirrorRotation;
    return {position * MirrorPoint, Quat(rotation.w, rotation.x, rotation.y, rotation.z), scale};
}

Color GltfFile::ReadColor(const std::vector<double>& linear) {
    return ToDisplay(Parts(linear, {0, 0, 0, 1}));
}

std::unique_ptr<Mesh> GltfFile::ReadMesh(const tinygltf::Primitive& primitive) const {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION"))
        throw std::runtime_error("a mesh is not made of triangles");
    const std::vector<Vec4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
    const std::vector<Vec4> normals = ReadAttribute(primitive, "NORMAL", positions.size(), {0, 1, 0, 0});
    const std::vector<Vec4> uvs = ReadAttribute(primitive, "TEXCOORD_0", positions.size(), Vec4(0));
    const std::vector<Vec4> colors = ReadAttribute(primitive, "COLOR_0", positions.size(), Vec4(1));

    std::vector<Vertex> vertices;
    vertices.reserve(positions.size());
    for (size_t index = 0; index < positions.size(); ++index)
        vertices.push_back({positions[index] * MirrorPoint, normals[index] * MirrorPoint, uvs[index],
                            PackedColor::Of(ToDisplay(colors[index]))});

    // Without an index accessor the corners are 0, 1, 2 and so on; with one the list starts empty
    // and iota does nothing.
    std::vector<std::uint32_t> indices(primitive.indices < 0 ? vertices.size() : 0);
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0)
        for (const Vec4& index : ReadAccessor(primitive.indices))
            indices.push_back(static_cast<std::uint32_t>(TruncateToInt(index.x)));
    // Mirroring one axis reverses the winding of a triangle, so its last two corners trade places:
    // 0, 1, 2 becomes 0, 2, 1. Culling goes by the winding and would otherwise hide the other
    // side.
    for (size_t first = 0; first + 2 < indices.size(); first += 3)
        std::swap(indices[first + 1], indices[first + 2]);
    return std::make_unique<Mesh>(std::move(vertices), std::move(indices));
}

std::unique_ptr<AnimationClip> GltfFile::ReadClip(const tinygltf::Animation& animation,
                                                  const std::vector<std::string>& nodePaths) const {
    auto clip = std::make_unique<AnimationClip>();
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const bool moves = channel.target_path == "translation";
        const bool turns = channel.target_path == "rotation";
        if (!moves && !turns && channel.target_path != "scale")
            continue;
        const tinygltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
        const std::vector<Vec4> times = ReadAccessor(sampler.input);
        const std::vector<Vec4> values = ReadAccessor(sampler.output);
        // A spline has a tangent before and after each value.
        const size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;

        AnimationTrack& track = clip->Tracks.emplace_back();
        // The paths are indexed by glTF node, and a channel without a node, -1, throws here.
        track.Target = nodePaths.at(channel.target_node);
        track.Property = moves ? "position" : turns ? "quaternion" : "scale";
        const Vec4 mirror = moves ? MirrorPoint : turns ? MirrorRotation : Vec4(1);
        // The value is the middle one of a spline's three: key 2 reads entry 2 * 3 + 1 = 7, or
        // entry 2 when the stride is 1. Too few values throw.
        for (size_t key = 0; key < times.size(); ++key)
            track.Keys.push_back({times[key].x, values.at(key * stride + stride / 2) * mirror});
    }
    if (animation.extras.Has("events"))
        for (const tinygltf::Value& event : animation.extras.Get("events").Get<tinygltf::Value::Array>())
            if (event.Has("time") && event.Has("call"))
                clip->Events.push_back(
                    {static_cast<float>(event.Get("time").GetNumberAsDouble()), event.Get("call").Get<std::string>()});
    clip->OnLoaded();
    return clip;
}

std::vector<Vec4> GltfFile::ReadAccessor(int index) const {
    const tinygltf::Accessor& accessor = data.accessors.at(index);
    const tinygltf::BufferView& view = data.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = data.buffers.at(view.buffer).data;
    const auto read = NumberReader(accessor.componentType);
    const int partSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // A matrix type has more parts than a Vec4 holds, so only its first four are read.
    const int parts = Clamp(tinygltf::GetNumComponentsInType(accessor.type), 1, 4);
    const int stride = accessor.ByteStride(view);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // A count of zero is caught before `count - 1` could wrap round. The last element needs its
    // own bytes but no full stride: three packed float triples from 0 need 2 * 12 + 3 * 4 = 36.
    if (stride <= 0 || accessor.count == 0 || std::max(accessor.count, start) > bytes.size() ||
        start + (accessor.count - 1) * stride + parts * partSize > bytes.size())
        throw std::runtime_error("an accessor reaches beyond its buffer");

    std::vector<Vec4> values(accessor.count, Vec4(1));
    for (size_t element = 0; element < values.size(); ++element)
        for (int part = 0; part < parts; ++part)
            values[element][part] = read(&bytes[start + element * stride + part * partSize], accessor.normalized);
    return values;
}

std::vector<Vec4> GltfFile::ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name, size_t count,
                                          Vec4 absent) const {
    const auto found = primitive.attributes.find(name);
    std::vector<Vec4> values = found != primitive.attributes.end() ? ReadAccessor(found->second) : std::vector<Vec4>();
    // A missing attribute becomes `absent` throughout, and one of another length is padded or cut
    // to one value per position.
    values.resize(count, absent);
    return values;
}

}
