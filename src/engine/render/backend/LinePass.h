#pragma once

#include "engine/render/backend/Gpu.h"

namespace engine {

class DebugLines;

/// Draws the developers' lines of DebugLines in one call, behind what stands before them.
class LinePass {
public:
    explicit LinePass(Gpu& gpu);

    void Draw(const DebugLines& lines);

private:
    struct End {
        Vec3 position;
        PackedColor color;
    };

    Gpu& gpu;
    Program program;
    std::vector<End> ends;
    GlVertexArray layout;
    GlBuffer buffer;
};

}
