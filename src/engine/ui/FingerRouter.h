#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Interface;
class SceneObject;
struct FingerChange;

/// Turns what fingers do into pointer and drag events. Each finger owns the control that it went down on.
class FingerRouter {
public:
    explicit FingerRouter(Interface& canvases) : canvases(canvases) {}

    /// The control that answers a finger which lands on the object: the object itself or an ancestor.
    static Ref<SceneObject> ControlOf(Ref<SceneObject> object);

    void Route(const FingerChange& change);

    /// The present state of a finger that is down.
    std::optional<PointerEvent> Find(int finger) const;

private:
    struct Grip {
        PointerEvent pointer;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool over = false;
        bool dragging = false;
    };

    void Press(int finger, Vec2 position);
    void Move(Grip& grip, Vec2 position);
    void Lift(Grip grip, bool mayClick);
    void Unpress(Grip& grip, bool mayClick);
    bool IsTaken(Ref<SceneObject> object) const;

    Interface& canvases;
    std::vector<Grip> grips;
};

}
