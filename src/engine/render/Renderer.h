#pragma once

#include <memory>

namespace engine {

class Texture;
class Window;
class World;

/// What the last picture took. Vertices count those that the vertex shaders ran over, as the meshes hold them.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    int vertices = 0;

    /// Those of the above that went into the shadow map.
    int shadowTriangles = 0;
    int shadowVertices = 0;
};

/// Draws a world's Stage at the size of its Screen, and changes nothing that the game can see.
class Renderer {
public:
    /// Both must outlive the renderer. Compiles the shaders, and throws when one is faulty.
    Renderer(World& world, Window& window);
    ~Renderer();

    /// Makes a new picture from the cameras and the overlay. The driver may still be at work when this returns.
    void Draw();

    /// Waits for the driver, for those who measure.
    void Finish();

    /// Shows the last picture in the window.
    void Present();

    std::unique_ptr<Texture> ReadPicture();
    DrawStats Stats() const;

private:
    class Pipeline;

    Window& window;
    std::unique_ptr<Pipeline> pipeline;
};

}
