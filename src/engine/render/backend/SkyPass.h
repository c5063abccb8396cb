#pragma once

#include "engine/render/backend/Gpu.h"

namespace engine {

/// Fills whatever nothing solid has covered with the sky, its sun and its clouds.
class SkyPass {
public:
    explicit SkyPass(Gpu& gpu) : gpu(gpu), program(gpu.Compile("sky")) {}

    void Draw() {
        program.Use();
        gpu.SetState({.twoSided = true});
        glBindVertexArray(noInputs);
        gpu.DrawTriangles(0, 3);
    }

private:
    Gpu& gpu;
    Program program;
    GlVertexArray noInputs;
};

}
