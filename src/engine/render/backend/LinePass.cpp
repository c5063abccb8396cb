/*
 * Turns each debug line into two coloured ends and draws them all from one streamed buffer. The
 * layout is set up once in the constructor and stays valid, since Draw refills the same buffer.
 */
#include "engine/render/backend/LinePass.h"

#include "engine/render/DebugLines.h"

namespace engine {

LinePass::LinePass(Gpu& gpu) : gpu(gpu), program(gpu.Compile("lines")) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PointAttribute(0, 3, GL_FLOAT, sizeof(End), offsetof(End, position));
    PointAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(End), offsetof(End, color));
}

void LinePass::Draw(const DebugLines& lines) {
    if (!lines.Enabled || lines.Lines().empty())
        return;
    // Clearing keeps the storage for the next call.
    ends.clear();
    for (const DebugLines::Line& line : lines.Lines()) {
        const PackedColor color = PackedColor::Of(line.color);
        ends.push_back({line.from, color});
        ends.push_back({line.to, color});
    }
    program.Use();
    gpu.SetState({.twoSided = true});
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, buffer, ends, GL_STREAM_DRAW);
    gpu.DrawLines(ends.size());
}

}
