#pragma once

#include "engine/base/Event.h"
#include "engine/input/Key.h"
#include "engine/math/Vector.h"
#include "engine/scene/System.h"

#include <bitset>
#include <map>

namespace engine {

/// A finger on the screen, in pixels from its bottom left corner.
struct Touch {
    int id = 0;
    Vec2 position;
};

/// One thing that a finger did. A cancelled finger is let go of without having chosen anything.
struct FingerChange {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    Touch touch;
};

/// The arrow keys and WASD, read as two axes.
enum class KeyAxis { Horizontal, Vertical };

/// A button that exists only by name, and that an on-screen control presses.
class VirtualButton : public Object {
public:
    void Press() { held = true; }
    void Release() { held = false; }
    bool IsHeld() const { return held; }

private:
    bool held = false;
};

/// What the player does. The window or a script feeds it at any time; the game sees that from the start of the next
/// frame, and sees the same all through the frame.
class Input : public System {
public:
    /// Raised when the frame's keys are known. Fingers fed from here still count in this frame.
    Event<> KeysRead;

    /// Ids below zero are kept for keys that act as fingers.
    void FingerDown(int id, Vec2 position);
    void FingerMove(int id, Vec2 position);
    void FingerUp(int id, Vec2 position);
    void CancelFinger(int id);
    void KeyDown(Key key) { fedKeys.emplace_back(key, true); }
    void KeyUp(Key key) { fedKeys.emplace_back(key, false); }

    /// The device's acceleration in g: x to the right of the screen, y to its top, z out of it.
    void SetTilt(Vec3 acceleration) { tilt = acceleration; }
    /// Told by a host whose device has a tilt sensor that it feeds. The desktop has none: its tilt is a setting.
    void SetTiltSensor(bool present) { tiltSensor = present; }

    /// Lets go of every finger and key without a click or a key release. Losing the focus does this.
    void ReleaseAll();

    const std::vector<Touch>& Touches() const { return touches; }
    const std::vector<FingerChange>& FingerChanges() const { return changes; }
    Vec3 Tilt() const { return tilt; }
    bool HasTiltSensor() const { return tiltSensor; }

    bool IsHeld(Key key) const { return held[static_cast<size_t>(key)]; }
    bool WentDown(Key key) const { return wentDown[static_cast<size_t>(key)]; }
    bool WentUp(Key key) const { return wentUp[static_cast<size_t>(key)]; }

    /// In -1..1, easing in and out over a third of a second.
    float AxisValue(KeyAxis axis) const { return axes[static_cast<int>(axis)]; }

    /// Absent when no button of the name was added.
    Ref<VirtualButton> FindButton(std::string_view name);
    VirtualButton& AddButton(const std::string& name) { return buttons[name]; }

    /// Notes, for this frame, that the named button went down.
    void MarkButtonDown(std::string name) { buttonsDown.push_back(std::move(name)); }
    bool ButtonWentDown(std::string_view name) const;

    void Run(Phase phase) override;
    void OnFocusChanged(bool focused) override;

private:
    void ReadKeys();
    void ReadFingers();
    void EaseAxis(KeyAxis axis, bool negative, bool positive);

    std::vector<std::pair<Key, bool>> fedKeys;
    std::vector<FingerChange> fedFingers;
    std::vector<FingerChange> changes;
    std::vector<Touch> touches;
    std::bitset<KeyCount> held;
    std::bitset<KeyCount> wentDown;
    std::bitset<KeyCount> wentUp;
    Vec2 axes;
    Vec3 tilt;
    bool tiltSensor = false;
    std::map<std::string, VirtualButton, std::less<>> buttons;
    std::vector<std::string> buttonsDown;
};

}
