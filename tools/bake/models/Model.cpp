#include "bake/models/Model.h"

#include "bake/models/GltfWriter.h"

namespace bake {

using namespace engine;

namespace {

/// A joint's far mesh with its patches in the order of the coarse mesh's, as the game pairs them by their order, and
/// leaves out from afar those of the coarse mesh's last patches that the far one has not. Empty where the far one has
/// lost a patch before another that it has kept, so that the coarse mesh stays.
Mesh InOrderOf(const Mesh& coarse, const Mesh& far) {
    Mesh ordered;
    for (const Patch& patch : coarse) {
        const auto same = std::ranges::find_if(far, [&](const Patch& other) {
            return other.material == patch.material && other.carried == patch.carried;
        });
        if (same == far.end())
            break;
        ordered.push_back(*same);
    }
    return ordered.size() == far.size() ? ordered : Mesh();
}

/// The meshes of the model that the recipe's `far` parts make, by the joints of the full model that have the same
/// names; without such parts, those of the coarse model less its small pieces.
std::vector<Mesh> BuildFar(const Node& recipe, const Node& shapes, const Assembly& full,
                           const std::vector<Mesh>& coarse, const Bounds& bounds) {
    if (!recipe["far"]) {
        std::vector<Mesh> meshes = Mesher(recipe, Assembly(shapes, Fineness::Far), bounds).Build();
        for (size_t joint = 0; joint < meshes.size(); ++joint)
            meshes[joint] = InOrderOf(coarse[joint], meshes[joint]);
        return meshes;
    }
    const Assembly far(shapes.With("parts", recipe["far"]), Fineness::Coarse);
    const std::vector<Mesh> built = Mesher(recipe, far, bounds).Build();
    std::vector<Mesh> meshes(full.Joints().size());
    for (size_t joint = 0; joint < far.Joints().size(); ++joint) {
        const auto same = std::ranges::find(full.Joints(), far.Joints()[joint].name, &Joint::name);
        if (same == full.Joints().end())
            recipe["far"].Fail(fmt::format("the full model has no node '{}'", far.Joints()[joint].name));
        meshes[static_cast<size_t>(same - full.Joints().begin())] = built[joint];
    }
    return meshes;
}

}

std::string MakeModel(const Node& recipe, const std::string& name) {
    Node shapes = recipe;
    for (const char* key : {"skin", "shade", "reach", "grounded", "legs", "clips", "far"})
        shapes = shapes.Without(key);
    const Assembly full(shapes, Fineness::Full);
    const Assembly coarse(shapes, Fineness::Coarse);
    if (full.Pieces().empty())
        recipe.Fail("the model has no shapes");

    const Bounds bounds = full.Bounds();
    std::vector<Mesh> coarseMeshes = Mesher(recipe, coarse, bounds).Build();
    std::vector<Mesh> farMeshes = BuildFar(recipe, shapes, full, coarseMeshes, bounds);
    return WriteGltf(full, {Mesher(recipe, full, bounds).Build(), std::move(coarseMeshes), std::move(farMeshes)},
                     BuildClips(recipe, full), name);
}

}
