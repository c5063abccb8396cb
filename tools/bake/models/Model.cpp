/*
 * Bakes a recipe into one glTF file with three sets of meshes: full, coarse and an optional far
 * one. The mesher gets the bounds of the full assembly for all three sets. The far set is built
 * from parts of its own, then sorted into the joint order of the full model.
 */
#include "bake/models/Model.h"

#include "bake/models/GltfWriter.h"

namespace bake {

using namespace engine;

namespace {

/// The meshes of the model that the recipe's `far` parts make, by the joints of the full model that have the same
/// names; empty when it has no such parts.
std::vector<Mesh> BuildFar(const Node& recipe, const Node& shapes, const Assembly& full, const Bounds& bounds) {
    if (!recipe["far"])
        return {};
    const Assembly far(shapes.With("parts", recipe["far"]), Fineness::Coarse);
    const std::vector<Mesh> built = Mesher(recipe, far, bounds).Build();
    // Joints that the far parts leave out keep an empty mesh here.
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
    // The assemblies see only what is left after these keys are taken out, while the mesher and
    // the clips get the whole recipe.
    Node shapes = recipe;
    for (const char* key : {"skin", "shade", "reach", "grounded", "legs", "clips", "far"})
        shapes = shapes.Without(key);
    const Assembly full(shapes, Fineness::Full);
    const Assembly coarse(shapes, Fineness::Coarse);
    if (full.Pieces().empty())
        recipe.Fail("the model has no shapes");

    const Bounds bounds = full.Bounds();
    return WriteGltf(full,
                     {Mesher(recipe, full, bounds).Build(), Mesher(recipe, coarse, bounds).Build(),
                      BuildFar(recipe, shapes, full, bounds)},
                     BuildClips(recipe, full), name);
}

}
