#pragma once

#include "engine/content/Node.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <map>

namespace engine {

class AnimationClip;
class Library;

/// The contents of a glTF file, mirrored into the engine's space. Objects get it through their `model` key.
class Model : public Asset {
public:
    /// Null when there is no `models/<path>.glb`; throws when the file is damaged.
    static std::unique_ptr<Model> Load(Library& library, const std::string& path);

    /// The nodes as content would write them. The file's root nodes are the object's children.
    const Node& Objects() const { return objects; }

    /// The mesh of a node, or the first one for an empty name; null when there is none.
    Mesh* FindMesh(std::string_view node) const;

    /// The material of a node's mesh, and an animation by its name; null when there is none.
    Material* FindMaterial(std::string_view node) const;
    AnimationClip* FindClip(std::string_view name) const;

private:
    class Reader;

    struct Part {
        std::string node;
        Mesh* mesh = nullptr;
        Material* material = nullptr;
    };

    const Part* FindPart(std::string_view node) const;

    Node objects;
    std::vector<std::unique_ptr<Asset>> assets;
    std::vector<Part> parts;
    std::map<std::string, AnimationClip*, std::less<>> clips;
};

}
