#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/System.h"
#include "engine/ui/FingerRouter.h"

namespace engine {

class Canvas;
class Layout;
class World;

/// Keeps the running canvases laid out, hands fingers to their controls, and answers what is where on the screen.
class Interface : public System {
public:
    explicit Interface(World& world) : world(world) {}

    /// Settles every layout now. That otherwise happens once a frame, after the late steps.
    void LayOut();

    /// The topmost object that catches a finger at a point: a control, or a graphic that blocks.
    Ref<SceneObject> TouchableAt(Vec2 screenPoint) const;

    /// The control that a finger at the point would press or drag; absent when there is none or it is covered.
    Ref<SceneObject> ControlAt(Vec2 screenPoint) const { return FingerRouter::ControlOf(TouchableAt(screenPoint)); }

    /// The part of the object's box that is on the screen and inside its masks. Nothing when there is no such part,
    /// or the object is inactive, faded out or on no running canvas. What lies over it is not considered.
    std::optional<Rect> VisibleRect(const SceneObject& object) const;

    /// The words of the visible labels in a branch, without their markup and joined by spaces.
    std::string ShownText(const SceneObject& object) const;

    /// The present state of a finger that is down.
    std::optional<PointerEvent> FindPointer(int finger) const { return router.Find(finger); }

    /// The running canvases from the bottom to the top.
    std::vector<Canvas*> SortedCanvases() const;

    void Add(Canvas& canvas) { canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
    void Add(Layout& layout) { layouts.push_back(&layout); }
    void Remove(Layout& layout) { std::erase(layouts, &layout); }

    void Run(Phase phase) override;

private:
    World& world;
    FingerRouter router{*this};
    std::vector<Canvas*> canvases;
    std::vector<Layout*> layouts;
};

}
