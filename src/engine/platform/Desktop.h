#pragma once

#include "engine/platform/Window.h"

#include <memory>

namespace engine {

class Renderer;
class World;

/// Runs a world in a window until it asks to quit or the player closes the window: feeds it the mouse, touches and
/// keys, keeps its screen the size of the window, and paces its frames at 60 a second, drawing as often as the
/// machine allows.
class Desktop {
public:
    /// Opens the window, which throws with a text for the player when there is no display.
    Desktop(World& world, const std::string& title, glm::ivec2 size, Window::Mode mode);
    ~Desktop();

    /// Returns after World::Quit, which saves. A SIGTERM or SIGINT ends the run in the same way.
    void Run();

    /// Gives the window the content's picture at this path, as the desktop's menus show it; without one it keeps the
    /// desktop's own.
    void ShowIcon(const std::string& picture);

private:
    void ReadEvents();
    void ResizeScreen();
    Vec2 ToScreen(float x, float y) const;

    World& world;
    Window window;
    std::unique_ptr<Renderer> renderer;
};

}
