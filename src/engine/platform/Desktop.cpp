/*
 * Drives a world from an SDL window. Each turn of Run passes the waiting events on to the world,
 * runs the fixed-length frames that have come due, draws once if there were any, and sleeps until
 * the next is due. The mouse and touches both arrive as fingers with small ids, at positions in
 * pixels from the bottom left. Closing the window or a signal only leaves a request, which the
 * loop finds at its next check.
 */
#include "engine/platform/Desktop.h"

#include "engine/content/Library.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <atomic>
#include <csignal>
#include <thread>

namespace engine {

namespace {

/// Frames behind which a slow machine gives up catching up, so that it does not fall further behind.
constexpr int MostFramesPerDrawing = 4;

/// The finger that a held mouse button is. Touches count from 1.
constexpr int MouseFinger = 0;

std::atomic<bool> terminated = false;

void OnTerminate(int) {
    // A signal handler may do very little, so it only sets a flag for Run to find.
    terminated = true;
}

std::optional<Key> KeyOf(SDL_Scancode code) {
    // The sums need the letters, and the digits 1 to 9, to be consecutive in Key as they are in
    // SDL. SDL puts 0 after 9, so it has its own case below.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + code - SDL_SCANCODE_1);
    switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return std::nullopt;
    }
}

/// SDL numbers fingers by device and by touch; the game wants small ids that are never a key's or the mouse's.
class FingerIds {
public:
    int Of(SDL_FingerID finger) {
        for (size_t index = 0; index < known.size(); ++index)
            if (known[index] == finger)
                return static_cast<int>(index) + 1;
        // Free slots are looked at only after the search for the finger itself. With fingers 70
        // and 80 as ids 1 and 2, lifting 70 frees slot 1; a single pass would then give 80 a
        // second id.
        for (size_t index = 0; index < known.size(); ++index)
            if (known[index] == Free)
                return known[index] = finger, static_cast<int>(index) + 1;
        known.push_back(finger);
        return static_cast<int>(known.size());
    }

    // The slot is emptied, not erased, since an id is a position and erasing would renumber the
    // fingers still down.
    void Forget(SDL_FingerID finger) { std::ranges::replace(known, finger, Free); }

private:
    static constexpr SDL_FingerID Free = -1;
    std::vector<SDL_FingerID> known;
};

FingerIds fingerIds;

}

Desktop::Desktop(World& world, const std::string& title, glm::ivec2 size, Window::Mode mode)
    : world(world), window(title, size, mode) {
    // Touches reach the game as fingers only, not also as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The window may have another size in pixels than was asked for, so the screen is set before
    // the renderer is built.
    ResizeScreen();
    renderer = std::make_unique<Renderer>(world, window);
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);
}

Desktop::~Desktop() {
    renderer.reset();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

void Desktop::ShowIcon(const std::string& picture) {
    const Ref<Texture> icon = world.GetLibrary().FindAsset<Texture>(picture);
    if (icon && icon->GetFormat() == Texture::Format::Rgba)
        window.SetIcon(icon->Bytes(), {icon->Width(), icon->Height()});
}

void Desktop::Run() {
    using namespace std::chrono;
    const auto frame = duration_cast<steady_clock::duration>(duration<double>(FrameSeconds));
    auto due = steady_clock::now();
    while (!world.IsQuitRequested() && !terminated) {
        ReadEvents();
        int frames = 0;
        while (steady_clock::now() >= due && frames < MostFramesPerDrawing && !world.IsQuitRequested()) {
            world.RunFrame();
            // Adding a whole frame, rather than starting again from now, keeps late wake-ups from
            // adding up. At 60 frames a second, a drawing that ends 40 ms after the due time
            // leaves three frames to run, those due at 0, 16.7 and 33.3 ms.
            due += frame;
            ++frames;
        }
        // Still late after the most frames allowed: the backlog is dropped, and the world runs
        // slower than real time.
        if (frames == MostFramesPerDrawing && steady_clock::now() > due)
            due = steady_clock::now();
        if (frames > 0) {
            renderer->Draw();
            renderer->Present();
        }
        std::this_thread::sleep_until(due);
    }
    world.Quit();
}

void Desktop::ReadEvents() {
    Input& input = world.Get<Input>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: world.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: ResizeScreen(); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: world.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: world.SetFocused(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: world.SetSuspended(true); break;
            case SDL_WINDOWEVENT_RESTORED: world.SetSuspended(false); break;
            default: break;
            }
            break;
        case SDL_KEYDOWN:
            // SDL repeats the event while a key is held; only the first press counts.
            if (const auto key = KeyOf(event.key.keysym.scancode); key && !event.key.repeat)
                input.KeyDown(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.scancode))
                input.KeyUp(*key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                input.FingerDown(MouseFinger, ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Without the left button held, the mouse is no finger and its moves are ignored.
            if ((event.motion.state & SDL_BUTTON_LMASK) && event.motion.which != SDL_TOUCH_MOUSEID)
                input.FingerMove(MouseFinger, ToScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                input.FingerUp(MouseFinger, ToScreen(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vec2 points = window.PointSize();
            // SDL gives a touch as fractions of the window from 0 to 1, which first become points,
            // the unit of the mouse.
            const Vec2 place = ToScreen(event.tfinger.x * points.x, event.tfinger.y * points.y);
            const int id = fingerIds.Of(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                input.FingerDown(id, place);
            else if (event.type == SDL_FINGERMOTION)
                input.FingerMove(id, place);
            else {
                input.FingerUp(id, place);
                fingerIds.Forget(event.tfinger.fingerId);
            }
            break;
        }
        default: break;
        }
    }
}

void Desktop::ResizeScreen() {
    world.Get<Screen>().Resize(window.PixelSize());
}

Vec2 Desktop::ToScreen(float x, float y) const {
    const Vec2 pixels = window.PixelSize();
    // Points and pixels differ on dense displays, and SDL counts y from the top. In a window of
    // 800 by 600 points and 1600 by 1200 pixels, (100, 50) becomes (200, 1100). The lower bound of
    // 1 avoids a division by zero.
    const Vec2 scale = pixels / glm::max(Vec2(window.PointSize()), Vec2(1));
    return {x * scale.x, pixels.y - y * scale.y};
}

}
