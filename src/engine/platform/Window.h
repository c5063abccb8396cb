#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <span>
#include <string>

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 3.0 context, which is current for as long as the window lives. One at a time.
class Window {
public:
    /// `Offscreen` shows nothing and needs no display.
    enum class Mode { Windowed, Fullscreen, Offscreen };

    /// Throws std::runtime_error, with a text for the player, when there is no display or no fitting driver.
    Window(const std::string& title, glm::ivec2 size, Mode mode);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size of the picture, which on a dense display is more than the size that pointer events count in.
    glm::ivec2 PixelSize() const;
    glm::ivec2 PointSize() const;

    /// Shows what was drawn.
    void Present();

    /// The picture that the desktop shows for the window: `size` pixels of red, green, blue and alpha, in rows from the
    /// top. The window keeps a copy.
    void SetIcon(std::span<const std::uint8_t> rgba, glm::ivec2 size);

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}
