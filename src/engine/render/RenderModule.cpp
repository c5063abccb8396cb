/*
 * Wires rendering into a world: its systems and content types, then the library's loaders and
 * finders and the expander's `model` source. The lambdas look things up by path when they are
 * called, so each keeps a reference to the library. Sprites and the mesh and material finders go
 * back through the library for the texture or model they build on.
 */
#include "engine/render/RenderModule.h"

#include "engine/content/Library.h"
#include "engine/content/Settings.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/render/Stage.h"
#include "engine/scene/World.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// A missing file gives null, while a file that does not decode throws an error with its name.
std::unique_ptr<Texture> LoadPicture(const Library& library, const std::string& path) {
    const auto file = library.FindFile("pictures/" + path + ".png");
    if (!file)
        return nullptr;
    std::ostringstream bytes;
    bytes << std::ifstream(*file, std::ios::binary).rdbuf();
    auto texture = Texture::Decode(bytes.view());
    if (!texture)
        throw ContentError(fmt::format("{}: this is no picture", file->string()));
    return texture;
}

/// Lets content name a model's meshes or materials as `<path>#<node>`.
template <class T>
void AddModelFinder(Library& library, T* (Model::*find)(std::string_view) const) {
    library.AddFinder<T>([&library, find](std::string_view path) -> Asset* {
        // With `hut#door` the model is `hut` and the node `door`. Without a mark, npos makes
        // substr take the whole path, and the empty node name picks the model's first mesh.
        const size_t mark = path.find('#');
        const Ref<Model> model = library.FindAsset<Model>(path.substr(0, mark));
        return model ? (*model.*find)(mark == path.npos ? "" : path.substr(mark + 1)) : nullptr;
    });
}

}

void InstallRender(World& world) {
    world.Add<Stage>();
    const Settings& settings = world.GetSettings();
    // Has comes first, so a missing setting leaves the lines off.
    world.Add<DebugLines>(world.GetClock()).Enabled = settings.Has("debug.lines") && settings.Flag("debug.lines");
    world.Types().Add<Atmosphere, Camera, Material, MeshRenderer, Sprite>();

    Library& library = world.GetLibrary();
    library.AddLoader<Texture>("pictures", [&library](const std::string& path) { return LoadPicture(library, path); });
    library.AddLoader<Sprite>("pictures", [&library](const std::string& path) {
        const Ref<Texture> picture = library.FindAsset<Texture>(path);
        return picture ? std::make_unique<Sprite>(picture) : nullptr;
    });
    library.AddLoader<Model>("models", [&library](const std::string& path) { return Model::Load(library, path); });
    AddModelFinder(library, &Model::FindMesh);
    AddModelFinder(library, &Model::FindMaterial);
    library.GetExpander().AddSource("model", [&library](const std::string& path) {
        const Ref<Model> model = library.FindAsset<Model>(path);
        // An unknown model expands to an empty node.
        return model ? model->Objects() : Node();
    });
}

}
