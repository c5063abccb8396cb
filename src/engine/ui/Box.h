#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchoring.h"

namespace engine {

/// A rectangle on a canvas, placed against the box of its nearest ancestor that has one.
///
/// The box keeps its object's transform at its pivot, and follows when something else moves that transform. On a
/// canvas, world positions are screen pixels and local positions are canvas units.
class Box : public Component {
public:
    /// Raised when a running box gets another size.
    Event<> Resized;

    static void Describe(TypeBuilder<Box>& type);

    /// The object's own box, or else the nearest one above it; null outside a canvas.
    static Box* Around(const SceneObject& object);

    /// The part of the parent that the box is tied to. It stretches with that part.
    Anchor GetAnchor() const;
    void SetAnchor(Anchor value);

    /// The point of the box, in fractions of it, that lies at the same point of its anchor when the offset is zero.
    /// Unless set, that is the side or corner at which it is anchored.
    void SetAlignment(Vec2 value);

    /// The point of the box, in fractions of it, about which it turns and scales.
    void SetPivot(Vec2 value);

    /// How far the box lies from its anchor.
    Vec2 Offset();
    void SetOffset(Vec2 value);

    /// What the box adds to its anchor's size: for an anchor that is a point, all of its size.
    Vec2 OwnSize() const { return size; }
    void SetOwnSize(Vec2 value);

    /// The size that results.
    Vec2 Size() { return Area().size; }
    void SetSize(Vec2 value);

    /// Makes the box cover exactly this part of its parent's area.
    void Cover(const Rect& part);

    /// The rectangle in the object's own space.
    Rect Area();

    /// The smallest upright rectangle of the screen that holds the box.
    Rect ScreenRect();
    bool Contains(Vec2 screenPoint);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

private:
    static void PlaceChildren(const SceneObject& object);

    /// Brings the area and the transform into line with the settings, and with any move of the transform.
    void Place();
    Rect ParentArea() const;
    void InvalidateParentLayout() const;

    std::optional<Anchor> anchor;
    std::optional<Anchor> alignment;
    Anchor pivot;
    Margin margin;
    Vec2 offset;
    Vec2 size;

    Rect area;

    /// Where the box last put its transform, and under which parent.
    Vec2 placedAt;
    Ref<Transform> placedUnder;
};

}
