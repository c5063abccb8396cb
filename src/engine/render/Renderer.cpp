/*
 * Draws a world's picture with OpenGL in a chain of passes. Draw sorts the cameras, draws each
 * view into an off-screen target, resolves multisampling and puts the overlay on top; Present and
 * ReadPicture then take the finished result from `picture`. The passes share one Gpu, whose view
 * is set before a camera's meshes are drawn.
 */
#include "engine/render/Renderer.h"

#include "engine/particles/Particles.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Stage.h"
#include "engine/render/backend/LinePass.h"
#include "engine/render/backend/MeshPass.h"
#include "engine/render/backend/OverlayPass.h"
#include "engine/render/backend/ParticlePass.h"
#include "engine/render/backend/SkyPass.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}

/// The passes of a picture, in their order.
class Renderer::Pipeline {
public:
    // Declared ahead of the passes, which are constructed from it.
    Gpu gpu;
    RenderTarget picture;

    explicit Pipeline(World& world) : gpu(world.GetLibrary()), world(world), stage(world.Get<Stage>()) {}

    void Draw() {
        gpu.BeginPicture(stage.TextureLimit);
        const glm::ivec2 size = world.Get<Screen>().Size();
        cameras = stage.Cameras();
        // Lower depths are drawn first and later cameras paint over them; equal depths keep the
        // order in which they were enabled.
        std::ranges::stable_sort(cameras, {}, &Camera::Depth);
        // Under a screen that hides them all, as while a battle loads, the cameras' pictures are only made ready.
        if (overlay.Collect(stage, size)) {
            for (const Camera* camera : cameras)
                PrepareView(View(*camera, stage.GetWeather()));
            // The empty list turns multisampling off below and leads to a black ground for the
            // overlay.
            cameras.clear();
        }

        const bool smooth = stage.AntiAliasing > 1 && !cameras.empty();
        picture.Fit(size, 0);
        // Shrinks to one pixel while multisampling is off.
        multisampled.Fit(smooth ? size : glm::ivec2(1), smooth ? stage.AntiAliasing : 0);
        const RenderTarget& target = smooth ? multisampled : picture;
        // Only the first camera matters here: if it keeps the backdrop, nothing else would clear
        // the last picture's colours.
        if (cameras.empty() || cameras.front()->Backdrop == Backdrop::Keep) {
            target.Bind();
            ClearColor(Colors::Black);
        }
        for (const Camera* camera : cameras)
            DrawView(View(*camera, stage.GetWeather()), target);
        if (smooth)
            multisampled.CopyTo(picture);
        // Comes after the resolve, so the overlay lands in the final picture and not in the
        // multisampled one.
        overlay.Draw(picture, Seconds());
    }

private:
    void PrepareView(const View& view) {
        meshes.Collect(view, stage);
        meshes.Prepare();
    }

    void DrawView(const View& view, const RenderTarget& target) {
        gpu.SetView(view, Seconds());
        meshes.Collect(view, stage);
        meshes.DrawShadows();

        target.Bind();
        // glClear obeys the write masks, so the state is set before it. Clearing the depth for
        // each view lets a later camera draw over an earlier one whatever the distances.
        gpu.SetState({});
        glClear(GL_DEPTH_BUFFER_BIT);
        if (view.camera.Backdrop == Backdrop::Color)
            ClearColor(view.camera.Background);
        meshes.DrawSolid();
        if (view.camera.Backdrop == Backdrop::Sky)
            sky.Draw();
        // Blended surfaces mix with what lies behind them, so the solid meshes and the sky must be
        // there already.
        meshes.DrawBlended();
        particles.Draw(view, world.Get<Particles>());
        lines.Draw(world.Get<DebugLines>());
    }

    /// Wrapped, so that the shaders' sums stay exact in a long session.
    float Seconds() const { return static_cast<float>(std::fmod(world.GetClock().UnscaledTime(), 3600)); }

    World& world;
    const Stage& stage;
    std::vector<Camera*> cameras;
    RenderTarget multisampled;
    MeshPass meshes{gpu};
    SkyPass sky{gpu};
    ParticlePass particles{gpu};
    LinePass lines{gpu};
    OverlayPass overlay{gpu};
};

Renderer::Renderer(World& world, Window& window) : window(window), pipeline(std::make_unique<Pipeline>(world)) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    pipeline->Draw();
}

void Renderer::Finish() {
    glFinish();
}

void Renderer::Present() {
    pipeline->picture.CopyToWindow(window.PixelSize());
    window.Present();
}

std::unique_ptr<Texture> Renderer::ReadPicture() {
    return pipeline->picture.Read();
}

DrawStats Renderer::Stats() const {
    return pipeline->gpu.Stats;
}

}
