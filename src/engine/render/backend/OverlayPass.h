#pragma once

#include "engine/render/Material.h"
#include "engine/render/Overlay.h"
#include "engine/render/backend/Gpu.h"
#include "engine/render/backend/RenderTarget.h"

#include <map>

namespace engine {

class Stage;

/// Draws what the stage's overlay sources supply over the finished picture.
class OverlayPass {
public:
    explicit OverlayPass(Gpu& gpu);

    /// Asks the sources for this picture's overlay. True when it hides the whole screen under an opaque plain quad,
    /// so that nothing drawn before needs drawing.
    bool Collect(const Stage& stage, glm::ivec2 screen);

    void Draw(const RenderTarget& target, float seconds);

private:
    struct Effect {
        Program program;
        GLint screen = program.Uniform("screen");
        GLint values = program.Uniform("values");
    };

    void DrawBatch(const Overlay::Batch& batch, const RenderTarget& target, float seconds);

    /// Whether the two triangles from this vertex on fill the screen with an opaque colour.
    bool Covers(const Overlay::Batch& batch, size_t first, glm::ivec2 screen) const;

    /// Binds a small copy of the picture so far.
    void BindBackdrop(const RenderTarget& target);

    Gpu& gpu;
    std::map<Shader, Effect> effects;
    Overlay overlay;
    /// The vertex from which on the overlay shows; anything before lies under a cover.
    size_t firstShown = 0;
    GlVertexArray layout;
    GlBuffer buffer;
    GlTexture backdrop;
    GlFramebuffer backdropTarget;
    glm::ivec2 backdropSize{0};
};

}
