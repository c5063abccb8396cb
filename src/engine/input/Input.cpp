/*
 * Queues keys and fingers as they are fed and turns them into one frame's state in the Input
 * phase. Keys are read first, then KeysRead is raised, and only then are fingers read, so its
 * listeners can still feed fingers for this frame. Names of pressed buttons are cleared before all
 * that, so marks made by those listeners last until the next Input phase.
 */
#include "engine/input/Input.h"

#include "engine/scene/Clock.h"

namespace engine {

namespace {

constexpr float AxisUnitsPerSecond = 3;

}

void Input::FingerDown(int id, Vec2 position) {
    fedFingers.push_back({FingerChange::Kind::Down, {id, position}});
}

void Input::FingerMove(int id, Vec2 position) {
    fedFingers.push_back({FingerChange::Kind::Move, {id, position}});
}

void Input::FingerUp(int id, Vec2 position) {
    fedFingers.push_back({FingerChange::Kind::Up, {id, position}});
}

void Input::CancelFinger(int id) {
    fedFingers.push_back({FingerChange::Kind::Cancel, {id}});
}

// Clearing `held` directly records no key release. Fingers stay in `touches` until the queued
// cancels are read; one whose press was still queued is forgotten, and its later moves are
// ignored.
void Input::ReleaseAll() {
    fedKeys.clear();
    fedFingers.clear();
    held.reset();
    for (const Touch& touch : touches)
        CancelFinger(touch.id);
}

Ref<VirtualButton> Input::FindButton(std::string_view name) {
    const auto found = buttons.find(name);
    // A std::map does not move its elements, so the pointer stays good when more buttons are
    // added.
    return found != buttons.end() ? &found->second : nullptr;
}

bool Input::ButtonWentDown(std::string_view name) const {
    return std::ranges::find(buttonsDown, name) != buttonsDown.end();
}

void Input::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    buttonsDown.clear();
    ReadKeys();
    KeysRead.Raise();
    ReadFingers();
}

void Input::OnFocusChanged(bool focused) {
    if (!focused)
        ReleaseAll();
}

void Input::ReadKeys() {
    wentDown.reset();
    wentUp.reset();
    for (const auto& [key, down] : fedKeys) {
        const auto index = static_cast<size_t>(key);
        // Skips repeats of a held key. A key pressed and released within one frame passes twice
        // and sets both wentDown and wentUp.
        if (key == Key::None || held[index] == down)
            continue;
        held[index] = down;
        (down ? wentDown : wentUp).set(index);
    }
    fedKeys.clear();

    EaseAxis(KeyAxis::Horizontal, IsHeld(Key::A) || IsHeld(Key::Left), IsHeld(Key::D) || IsHeld(Key::Right));
    EaseAxis(KeyAxis::Vertical, IsHeld(Key::S) || IsHeld(Key::Down), IsHeld(Key::W) || IsHeld(Key::Up));
}

void Input::ReadFingers() {
    changes.clear();
    for (FingerChange change : fedFingers) {
        const auto touch = std::ranges::find(touches, change.touch.id, &Touch::id);
        // A finger can only go down while it is up, and do anything else while it is down.
        if ((touch == touches.end()) != (change.kind == FingerChange::Kind::Down))
            continue;
        switch (change.kind) {
        case FingerChange::Kind::Down: touches.push_back(change.touch); break;
        case FingerChange::Kind::Move: *touch = change.touch; break;
        // A cancel is fed with an id alone, so it takes the finger's last known position before
        // the touch is erased.
        case FingerChange::Kind::Cancel: change.touch = *touch; [[fallthrough]];
        case FingerChange::Kind::Up: touches.erase(touch);
        }
        changes.push_back(change);
    }
    fedFingers.clear();
}

void Input::EaseAxis(KeyAxis axis, bool negative, bool positive) {
    float& value = axes[static_cast<int>(axis)];
    // Opposite keys held together give 0, like none held.
    const auto target = static_cast<float>(positive - negative);
    // Reversing does not wait for the old direction to ease out.
    value = MoveTowards(value * target < 0 ? 0 : value, target, AxisUnitsPerSecond * FrameSeconds);
}

}
