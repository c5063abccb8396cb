#pragma once

#include "bake/models/Clip.h"
#include "bake/models/Mesher.h"

namespace bake {

/// A model's meshes at each fineness, each list with a mesh for every joint.
struct Meshes {
    std::vector<Mesh> full;
    std::vector<Mesh> coarse;

    /// Stands in for the coarse mesh from far away; empty where the model has none.
    std::vector<Mesh> far;
};

/// The bytes of a binary glTF file. `name` is the file's path among the baked files, from which its pictures are
/// reached.
std::string WriteGltf(const Assembly& assembly, const Meshes& meshes, const std::vector<Clip>& clips,
                      const std::string& name);

}
