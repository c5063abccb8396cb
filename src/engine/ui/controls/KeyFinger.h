#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace engine {

class Input;

/// Makes keys a further finger on the control of its object, since a mouse is only one. The finger cannot go down
/// while the control is hidden or covered.
class KeyFinger : public Component {
public:
    /// These press the middle of the control.
    std::vector<Key> Keys;

    /// These hold the finger away from the middle, by `Reach` canvas units.
    std::vector<Key> Up;
    std::vector<Key> Down;
    std::vector<Key> Left;
    std::vector<Key> Right;
    float Reach = 100;

    /// Above zero, the direction keys instead keep dragging the finger at this many canvas units a second.
    float DragSpeed = 0;

    static void Describe(TypeBuilder<KeyFinger>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ReadKeys();
    bool Press(Input& input);
    int FingerId() const;

    /// Where the finger went down, while it is down.
    std::optional<Vec2> origin;
    Vec2 position;
};

}
