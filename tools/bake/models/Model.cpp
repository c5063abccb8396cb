#include "bake/models/Model.h"

#include "bake/models/GltfWriter.h"

namespace bake {

using namespace engine;

std::string MakeModel(const Node& recipe, const std::string& name) {
    Node shapes = recipe;
    for (const char* key : {"skin", "shade", "reach", "grounded", "legs", "clips"})
        shapes = shapes.Without(key);
    const Assembly full(shapes, Fineness::Full);
    const Assembly coarse(shapes, Fineness::Coarse);
    if (full.Pieces().empty())
        recipe.Fail("the model has no shapes");

    const Bounds bounds = full.Bounds();
    return WriteGltf(full, Mesher(recipe, full, bounds).Build(), Mesher(recipe, coarse, bounds).Build(),
                     BuildClips(recipe, full), name);
}

}
