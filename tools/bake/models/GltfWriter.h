#pragma once

#include "bake/models/Clip.h"
#include "bake/models/Mesher.h"

namespace bake {

/// The bytes of a binary glTF file. Both lists hold a mesh for each joint. `name` is the file's path among the baked
/// files, from which its pictures are reached.
std::string WriteGltf(const Assembly& assembly, const std::vector<Mesh>& meshes, const std::vector<Mesh>& coarseMeshes,
                      const std::vector<Clip>& clips, const std::string& name);

}
