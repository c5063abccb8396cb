#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/System.h"

namespace engine {

/// The size of the picture in pixels. Screen positions count from its bottom left corner.
class Screen : public System {
public:
    explicit Screen(glm::ivec2 size) { Resize(size); }

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Vec2 Size() const { return size; }

    void Resize(glm::ivec2 pixels) { size = glm::max(pixels, 1); }

private:
    glm::ivec2 size;
};

}
