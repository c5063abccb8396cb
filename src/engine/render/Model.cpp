/*
 * Turns a binary glTF file into a model: assets, a tree of object descriptions in the form of
 * content nodes, and animation clips. Load finds the file and lets a temporary Reader fill the
 * model. The model owns the assets it reads, while parts and clips point into them. Each drawn
 * primitive becomes a named part, and the object tree refers to parts by that name, which the
 * lookups at the end resolve.
 */
#include "engine/render/Model.h"

#include "engine/content/Library.h"
#include "engine/render/backend/GltfFile.h"

namespace engine {

namespace {

// Bounds the recursion when nodes form a cycle. An honest tree can use 64 levels, depths 0 to 63:
// the check comes before the child list is looked at, so even a leaf at depth 64 throws.
constexpr int MaxNodeDepth = 64;

/// The triangles of all the meshes, with each place a corner once, as a shadow needs nothing else of them.
std::unique_ptr<Mesh> JoinedCaster(const std::vector<Mesh*>& meshes) {
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> indices;
    // Maps a place to its corner's index. A cube with 24 vertices, split for its normals, comes
    // down to 8 corners but keeps its 36 indices.
    std::map<std::array<float, 3>, std::uint32_t> known;
    for (const Mesh* mesh : meshes)
        for (const std::uint32_t index : mesh->Indices()) {
            const Vec3 point = mesh->Vertices()[index].position;
            // The size is the index that the corner gets if it is new; for a known place the
            // stored index stands.
            const auto [entry, isNew] =
                known.try_emplace({point.x, point.y, point.z}, static_cast<std::uint32_t>(corners.size()));
            if (isNew)
                corners.push_back({point, {0, 1, 0}, {}, {}});
            indices.push_back(entry->second);
        }
    return std::make_unique<Mesh>(std::move(corners), std::move(indices));
}

}

/// Fills a model from its file.
class Model::Reader {
public:
    // Holds references to the arguments, so it must not outlive the call that makes it. The empty
    // node serves only to make other nodes.
    Reader(Model& model, Library& library, const std::string& path, const std::filesystem::path& location)
        : model(model), library(library), path(path), file(location), place(Node::Parse("{}", location.string())) {}

    // The order matters: nodes refer to materials and meshes by index, and clips need the node
    // paths that ReadNodes fills in.
    void Read() {
        for (const tinygltf::Material& material : file.data.materials)
            materials.push_back(&ReadMaterial(material));
        ReadMeshes();
        // Sized for every node, as ReadNodes writes by index and meets only those in the scene;
        // the others keep an empty path.
        nodePaths.resize(file.data.nodes.size());
        // The default scene is -1 when the file names none, which then means the first. A file
        // without scenes throws here.
        const tinygltf::Scene& scene = file.data.scenes.at(std::max(file.data.defaultScene, 0));
        // For "props/crate" the name is "crate". Without a slash, rfind gives npos, and adding 1
        // wraps to 0, the whole path.
        model.objects = place.MakeMap({{"name", place.MakeText(path.substr(path.rfind('/') + 1))},
                                       {"children", place.MakeList(ReadNodes(scene.nodes, "", 0))}});
        // Of two animations with the same name, the later one is found.
        for (const tinygltf::Animation& animation : file.data.animations)
            model.clips[animation.name] = &Keep(file.ReadClip(animation, nodePaths), animation.name);
    }

private:
    // Hands the asset to the model and returns a reference, which stays good as the list grows
    // because the asset itself does not move. Names need not be unique here: a mesh's primitives
    // and their joined caster share one.
    template <class T>
    T& Keep(std::unique_ptr<T> asset, const std::string& name) {
        asset->SetPath(path + '#' + name);
        return static_cast<T&>(*model.assets.emplace_back(std::move(asset)));
    }

    Material& ReadMaterial(const tinygltf::Material& source) {
        Material& material = Keep(Material::Make(Shader::Lit), source.name);
        // The file's base colour goes to the paint, which leaves "_Color" free for the game to
        // change.
        material.paint = GltfFile::ReadColor(source.pbrMetallicRoughness.baseColorFactor);
        material.emission = GltfFile::ReadColor(source.emissiveFactor);
        material.emits = material.emission != Colors::Black;
        material.twoSided = source.doubleSided;
        if (source.alphaMode == "BLEND")
            material.shader = Shader::Transparent;
        // An index of -1 means no texture. The index leads to a texture, which in turn names its
        // image.
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
            material.texture = ReadPicture(file.data.images.at(file.data.textures.at(texture).source));
        return material;
    }

    /// A picture that the library knows by the image's name is shared with everything else that uses it.
    Ref<Texture> ReadPicture(const tinygltf::Image& image) {
        if (const Ref<Texture> shared = library.FindAsset<Texture>(image.name))
            return shared;
        // Reached only when the library has no such picture; the bytes inside the file are then
        // decoded, and the model keeps the result.
        auto embedded = Texture::Decode({reinterpret_cast<const char*>(image.image.data()), image.image.size()});
        if (!embedded)
            throw std::runtime_error(fmt::format("there is no picture '{}'", image.name));
        return Keep(std::move(embedded), image.name);
    }

    // Works in two passes, since a mesh may name a coarse one that comes later in the file.
    void ReadMeshes() {
        for (const tinygltf::Mesh& source : file.data.meshes) {
            auto& primitives = meshes.emplace_back();
            for (const tinygltf::Primitive& primitive : source.primitives)
                primitives.push_back(&Keep(file.ReadMesh(primitive), source.name));
            // A single primitive throws its own shadow and needs no joined copy.
            if (primitives.size() < 2)
                continue;
            // The first primitive carries the shadow of all of them, and the rest are marked so
            // that they throw none.
            primitives.front()->Caster = &Keep(JoinedCaster(primitives), source.name);
            for (Mesh* other : std::span(primitives).subspan(1))
                other->IsCastByAnother = true;
        }
        for (size_t index = 0; index < meshes.size(); ++index) {
            const tinygltf::Value& extras = file.data.meshes[index].extras;
            if (!extras.Has("coarse"))
                continue;
            const int coarse = extras.Get("coarse").GetNumberAsInt();
            for (size_t primitive = 0; primitive < meshes[index].size(); ++primitive) {
                meshes[index][primitive]->IsDetail = coarse < 0 || primitive >= meshes.at(coarse).size();
                if (!meshes[index][primitive]->IsDetail)
                    meshes[index][primitive]->Coarse = meshes[coarse][primitive];
            }
        }
    }

    Node::List ReadNodes(const std::vector<int>& indices, const std::string& parentPath, int depth) {
        if (depth > MaxNodeDepth)
            throw std::runtime_error("a node contains itself");
        Node::List objects;
        for (const int index : indices) {
            const tinygltf::Node& node = file.data.nodes.at(index);
            const std::string name = node.name.empty() ? fmt::format("Node{}", index) : node.name;
            // The path starts below the model's root, as in "Body/Arm", and is what the clips get
            // to name their targets.
            nodePaths[index] = parentPath + name;

            const GltfFile::Pose pose = GltfFile::ReadPose(node);
            Node object = place.MakeMap({{"name", place.MakeText(name)},
                                         {"position", Numbers(pose.position)},
                                         {"rotation", Numbers(ToEuler(pose.rotation))},
                                         {"scale", Numbers(pose.scale)}});
            Node::List extraParts;
            if (node.mesh >= 0)
                object = WithRenderers(object, node.mesh, extraParts);
            Node::List children = ReadNodes(node.children, nodePaths[index] + '/', depth + 1);
            // The extra parts come after the real children, whose positions among the siblings
            // therefore stay as in the file.
            std::ranges::copy(extraParts, std::back_inserter(children));
            objects.push_back(object.With("children", place.MakeList(std::move(children))));
        }
        return objects;
    }

    /// A renderer has one material, so a mesh's further primitives become objects of their own.
    Node WithRenderers(Node object, int mesh, Node::List& extraParts) {
        for (size_t primitive = 0; primitive < meshes.at(mesh).size(); ++primitive) {
            const int material = file.data.meshes[mesh].primitives[primitive].material;
            std::string key = object["name"].Text();
            // The name must be unique, because FindPart returns the first match. A node "Door"
            // with two primitives gives "Door" and "Door+", and a second node "Door" starts at
            // "Door++".
            while (model.FindPart(key))
                key += '+';
            // The part is added before the next primitive looks for a free name.
            model.parts.push_back({key, meshes[mesh][primitive], material >= 0 ? materials.at(material) : nullptr});

            // One reference serves both fields, as FindMesh and FindMaterial each take their half
            // of the same part.
            const Node reference = place.MakeText(path + '#' + key);
            const Node renderer =
                place.MakeMap({{"Mesh", reference}, {"Material", material >= 0 ? reference : Node()}});
            // The first primitive stays on the node's own object; the others become children with
            // no pose of their own.
            if (primitive == 0)
                object = object.With("MeshRenderer", renderer);
            else
                extraParts.push_back(place.MakeMap({{"name", place.MakeText(key)}, {"MeshRenderer", renderer}}));
        }
        return object;
    }

    Node Numbers(Vec3 vector) const {
        Node::List parts;
        // Written with the fewest digits that read back as the same float, so nothing is lost by
        // going through text.
        for (int axis = 0; axis < 3; ++axis)
            parts.push_back(place.MakeText(fmt::format("{}", vector[axis])));
        return place.MakeList(std::move(parts));
    }

    Model& model;
    Library& library;
    const std::string& path;
    GltfFile file;
    Node place;
    std::vector<Material*> materials;
    std::vector<std::vector<Mesh*>> meshes;
    std::vector<std::string> nodePaths;
};

// A missing file gives null, while a broken one throws a ContentError that names it. The
// half-filled model is freed on the way out.
std::unique_ptr<Model> Model::Load(Library& library, const std::string& path) {
    const auto location = library.FindFile("models/" + path + ".glb");
    if (!location)
        return nullptr;
    auto model = std::make_unique<Model>();
    try {
        Reader(*model, library, path, *location).Read();
    } catch (const std::exception& failure) {
        throw ContentError(fmt::format("{}: {}", location->string(), failure.what()));
    }
    return model;
}

Mesh* Model::FindMesh(std::string_view node) const {
    const Part* part = FindPart(node);
    return part ? part->mesh : nullptr;
}

// Null stands both for an unknown part and for a part without a material.
Material* Model::FindMaterial(std::string_view node) const {
    const Part* part = FindPart(node);
    return part ? part->material : nullptr;
}

AnimationClip* Model::FindClip(std::string_view name) const {
    const auto found = clips.find(name);
    return found != clips.end() ? found->second : nullptr;
}

const Model::Part* Model::FindPart(std::string_view node) const {
    // An empty name means the first part. In a model without parts, begin equals end and the
    // result is null.
    const auto found = node.empty() ? parts.begin() : std::ranges::find(parts, node, &Part::node);
    return found != parts.end() ? &*found : nullptr;
}

}
