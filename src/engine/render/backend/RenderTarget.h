#pragma once

#include "engine/math/Vector.h"
#include "engine/render/backend/GlObjects.h"

#include <memory>

namespace engine {

class Texture;

/// A picture with depth to draw into.
class RenderTarget {
public:
    RenderTarget() { Fit({1, 1}, 0); }

    /// Loses the picture when anything changes.
    void Fit(glm::ivec2 newSize, int newSamples);

    glm::ivec2 Size() const { return size; }
    void Bind() const;

    /// All three stretch the picture to the size of what they copy to.
    void CopyTo(const RenderTarget& other) const { CopyTo(other.framebuffer, other.size); }
    void CopyToWindow(glm::ivec2 windowSize) const { CopyTo(0, windowSize); }
    void CopyTo(GLuint otherFramebuffer, glm::ivec2 otherSize) const;

    std::unique_ptr<Texture> Read() const;

private:
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
    glm::ivec2 size{0};
    int samples = 0;
};

}
