/*
 * Turns held keys into down, move and up calls for an extra finger on the input. ReadKeys runs
 * whenever the input raises KeysRead, and only while the component is enabled. The origin has a
 * value exactly while the finger is down: Press sets it, and letting go of the keys or disabling
 * the component clears it.
 */
#include "engine/ui/controls/KeyFinger.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Interface.h"

namespace engine {

namespace {

/// A key that was pressed and released between two frames still counts for one.
bool AnyHeld(const Input& input, const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [&](Key key) { return input.IsHeld(key) || input.WentDown(key); });
}

}

void KeyFinger::Describe(TypeBuilder<KeyFinger>& type) {
    type.Field("Keys", &KeyFinger::Keys);
    type.Field("Up", &KeyFinger::Up);
    type.Field("Down", &KeyFinger::Down);
    type.Field("Left", &KeyFinger::Left);
    type.Field("Right", &KeyFinger::Right);
    type.Field("Reach", &KeyFinger::Reach);
    type.Field("DragSpeed", &KeyFinger::DragSpeed);
}

void KeyFinger::OnEnabled() {
    GetWorld().Get<Input>().KeysRead.Add(this, &KeyFinger::ReadKeys);
}

void KeyFinger::OnDisabled() {
    Input& input = GetWorld().Get<Input>();
    input.KeysRead.Remove(this, &KeyFinger::ReadKeys);
    // After this ReadKeys no longer runs, so a finger left down would never be lifted.
    if (std::exchange(origin, std::nullopt))
        input.CancelFinger(FingerId());
}

void KeyFinger::ReadKeys() {
    Input& input = GetWorld().Get<Input>();
    // Opposite keys cancel out: Right and Left together give 1 - 1 = 0, which lifts the finger
    // unless another direction or one of Keys is held.
    const glm::ivec2 keyed(AnyHeld(input, Right) - AnyHeld(input, Left), AnyHeld(input, Up) - AnyHeld(input, Down));
    if (keyed == glm::ivec2(0) && !AnyHeld(input, Keys)) {
        if (std::exchange(origin, std::nullopt))
            input.FingerUp(FingerId(), position);
        return;
    }
    // A refused press is tried again at the next read, so a key held down takes effect once the
    // control is uncovered.
    if (!origin && !Press(input))
        return;

    const Vec2 direction = Normalized(Vec2(keyed)) * GetTransform().WorldScale().x;
    // The first form adds up from frame to frame, and the second starts from the origin each time
    // and so cannot drift.
    position = DragSpeed > 0 ? position + direction * DragSpeed * FrameSeconds : *origin + direction * Reach;
    input.FingerMove(FingerId(), position);
}

bool KeyFinger::Press(Input& input) {
    Box* box = Box::Around(GetOwner());
    if (!box)
        return false;
    position = box->ScreenRect().Center();
    if (GetWorld().Get<Interface>().ControlAt(position) != GetOwner())
        return false;
    origin = position;
    input.FingerDown(FingerId(), position);
    return true;
}

// Down, move, up and cancel must name the same finger, so the id depends on the handle alone. A
// low half of 5 gives -6.
int KeyFinger::FingerId() const {
    // No two living objects share the low half of their handles.
    return -1 - static_cast<int>(static_cast<std::uint32_t>(GetHandle().Id()));
}

}
