/*
 * Gives a world without a window a renderer on an offscreen one, made at first need, and takes or
 * saves pictures through it.
 */
#include "engine/render/Screenshot.h"

#include "engine/platform/Window.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

struct OffscreenView : System {
    Window window{"", {1, 1}, Window::Mode::Offscreen};
    // Declared after the window, which its constructor needs and which must outlive it.
    Renderer renderer;

    explicit OffscreenView(World& world) : renderer(world, window) {}
};

}

Renderer& OffscreenRenderer(World& world) {
    static Ref<OffscreenView> view;
    if (!view)
        view = world.Add<OffscreenView>(world);
    return view->renderer;
}

std::unique_ptr<Texture> TakeScreenshot(World& world) {
    Renderer& renderer = OffscreenRenderer(world);
    // ReadPicture returns the last picture drawn.
    renderer.Draw();
    return renderer.ReadPicture();
}

void SaveScreenshot(World& world, const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    TakeScreenshot(world)->SavePng(file);
}

}
