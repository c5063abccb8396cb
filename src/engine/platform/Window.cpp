#include "engine/platform/Window.h"

#include <SDL.h>
#include <malloc.h>

namespace engine {

namespace {

constexpr int MinWidth = 320;
constexpr int MinHeight = 240;
constexpr int Gigabyte = 1 << 30;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo(Window::Mode mode) {
    // A software driver allocates for every draw, and is three times slower when freed memory goes back each time.
    mallopt(M_TRIM_THRESHOLD, Gigabyte);
    mallopt(M_MMAP_THRESHOLD, Gigabyte / 64);

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mode == Window::Mode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("there is no display to open a window on");

    // Without a display SDL falls back on a driver that shows nothing, which is right only when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("there is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The driver stays loaded until the program ends, since unloading it loses what it has allocated.
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        Fail("there is no graphics driver");
}

}

Window::Window(const std::string& title, glm::ivec2 size, Mode mode) {
    StartVideo(mode);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (mode != Mode::Windowed)
        flags |= mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window)
        Fail("the window cannot be opened");
    context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_DestroyWindow(window);
        Fail("the graphics driver lacks OpenGL ES 3.0");
    }
    SDL_SetWindowMinimumSize(window, MinWidth, MinHeight);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void Window::SetIcon(std::span<const std::uint8_t> rgba, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || rgba.size() < static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4)
        return;
    // SDL copies the pixels, and never writes to the surface that it is handed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.x, size.y,
                                                              32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}
