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

    void Draw(const Stage& stage, const RenderTarget& target, float seconds);

private:
    struct Effect {
        Program program;
        GLint screen = program.Uniform("screen");
        GLint values = program.Uniform("values");
    };

    void DrawBatch(const Overlay::Batch& batch, const RenderTarget& target, float seconds);

    /// Binds a small copy of the picture so far.
    void BindBackdrop(const RenderTarget& target);

    Gpu& gpu;
    std::map<Shader, Effect> effects;
    Overlay overlay;
    GlVertexArray layout;
    GlBuffer buffer;
    GlTexture backdrop;
    GlFramebuffer backdropTarget;
    glm::ivec2 backdropSize{0};
};

}
