#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Box;

/// Lets a finger drag a box that is larger than its parent. The box glides on when let go, and springs back from
/// beyond its ends. A Mask on the parent hides the rest.
class ScrollView : public Component, public DragListener {
public:
    Ref<Box> Content;
    bool Horizontal = false;
    bool Vertical = false;

    /// Made to span, within its parent, the part of the content that is in view.
    Ref<Box> Thumb;

    /// In canvas units a second.
    Vec2 Velocity;

    /// Raised, with the position, in each frame in which that has changed.
    WiredEvent<Vec2> OnMoved;

    static void Describe(TypeBuilder<ScrollView>& type);

    /// (0, 0) when the content's left and bottom ends are in view, and (1, 1) for its right and top ends.
    Vec2 Position() const;

    /// Only the axes that scroll are set. This stops a glide.
    void SetPosition(Vec2 position);

    /// The size of the window onto the content.
    Vec2 ViewSize() const;

    /// Scrolls as far as it can towards having an object of the content in the middle of the view.
    void ScrollTo(const SceneObject& item);

    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;

protected:
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    /// 1 on each axis that scrolls.
    Vec2 Freedom() const { return {Horizontal, Vertical}; }
    Rect ViewArea() const;

    /// How much larger the content is than the view, and how far its low end lies beyond the view's.
    Vec2 Travel() const;
    Vec2 Scrolled() const;
    Vec2 Overshoot() const;
    void ScrollBy(Vec2 distance);
    void Glide();
    void ShowThumb() const;

    bool dragging = false;
    Vec2 draggedThisFrame;
    std::optional<Vec4> reported;
};

}
