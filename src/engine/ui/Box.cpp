/*
 * Places a rectangle against its parent's area and keeps the object's transform at the pivot. The
 * setters end in Place, which works out position and area, and first takes up a move made from
 * outside as a change of offset. When the area of a running box changes, Place goes on to the
 * boxes below, so a change spreads down until an area stays the same.
 */
#include "engine/ui/Box.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

void Box::Describe(TypeBuilder<Box>& type) {
    type.Order(-950);
    type.Field("Anchor", &Box::anchor);
    type.Field("Align", &Box::alignment);
    type.Field("Pivot", &Box::pivot);
    type.Field("Margin", &Box::margin);
    type.Field("At", &Box::offset);
    type.Field("Size", &Box::size);
    // A copy must not take the place that it inherits for a move.
    type.Field("placedAt", &Box::placedAt);
    type.Method("SetOffset", &Box::SetOffset);
}

Box* Box::Around(const SceneObject& object) {
    return object.FindInParents<Box>().Get();
}

Anchor Box::GetAnchor() const {
    return anchor.value_or(size == Vec2(0) ? Anchor::Fill() : Anchor());
}

void Box::SetAnchor(Anchor value) {
    anchor = value;
    Place();
}

void Box::SetAlignment(Vec2 value) {
    alignment = Anchor::At(value);
    Place();
}

void Box::SetPivot(Vec2 value) {
    pivot = Anchor::At(value);
    Place();
}

Vec2 Box::Offset() {
    Place();
    return offset;
}

void Box::SetOffset(Vec2 value) {
    offset = value;
    // Accepts the present position as the box's own; otherwise Place would add a pending move to
    // the new offset.
    placedAt = GetTransform().LocalPosition();
    Place();
}

void Box::SetOwnSize(Vec2 value) {
    // Fixes the anchor first, because an unset one depends on the size: it fills the parent at
    // size zero and is the centre point otherwise.
    anchor = GetAnchor();
    size = value;
    Place();
}

void Box::SetSize(Vec2 value) {
    SetOwnSize(value - GetAnchor().Of(margin.Inside(ParentArea())).size);
}

void Box::Cover(const Rect& part) {
    anchor = alignment = Anchor::At(Vec2(0));
    margin = {};
    size = part.size;
    SetOffset(part.min - ParentArea().min);
}

Rect Box::Area() {
    if (!IsRunning())
        Place();
    return area;
}

Rect Box::ScreenRect() {
    const Rect own = Area();
    const Mat4& matrix = GetTransform().Matrix();
    const Vec2 center = matrix * Vec4(own.Center(), 0, 1);
    // Half the extent along each screen axis: a box of 100 by 50 turned by 90 degrees reaches 25
    // sideways and 50 up.
    const Vec2 reach = (glm::abs(Vec2(matrix[0])) * own.size.x + glm::abs(Vec2(matrix[1])) * own.size.y) * 0.5f;
    return {center - reach, reach * 2.0f};
}

bool Box::Contains(Vec2 screenPoint) {
    // The first test also rules out a box that is scaled down to nothing.
    return ScreenRect().Contains(screenPoint) &&
           Area().Contains(GetTransform().PointToLocal(Vec3(screenPoint, GetTransform().Position().z)));
}

void Box::OnEnabled() {
    Place();
    InvalidateParentLayout();
}

void Box::OnDisabled() {
    InvalidateParentLayout();
}

void Box::OnParentChanged() {
    Place();
}

void Box::PlaceChildren(const SceneObject& object) {
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive())
            continue;
        if (const Ref<Box> box = child->Find<Box>())
            box->Place();
        else
            PlaceChildren(*child);
    }
}

void Box::Place() {
    Transform& transform = GetTransform();
    const Anchor tie = GetAnchor();
    const Rect frame = tie.Of(margin.Inside(ParentArea()));
    const Vec2 extent = glm::max(frame.size + size, Vec2(0));
    const Vec2 lean = alignment.value_or(tie).Center();
    // Where the pivot lies at offset zero. A box of 100 by 50 with a central pivot, tied by its
    // top right corner to (400, 300), gets (350, 275).
    const Vec2 home = frame.min + (frame.size - extent) * lean + extent * pivot.min;

    const Vec3 position = transform.LocalPosition();
    // Under the same parent the move adds to the offset. Under another, or at first, the offset is
    // set so that the object stays where it is.
    if (Vec2(position) != placedAt)
        offset = placedUnder && placedUnder == transform.Parent() ? offset + Vec2(position) - placedAt
                                                                  : Vec2(position) - home;
    placedAt = home + offset;
    placedUnder = transform.Parent();
    transform.SetLocalPosition(Vec3(placedAt, position.z));

    const Rect before = std::exchange(area, {-extent * pivot.min, extent});
    // Children lie in this box's own space, so a mere move carries them along. The new area is
    // stored before they are placed, because they read it.
    if (area == before || !IsRunning())
        return;
    PlaceChildren(GetOwner());
    InvalidateParentLayout();
    Resized.Raise();
}

Rect Box::ParentArea() const {
    const Ref<SceneObject> parent = GetOwner().Parent();
    Box* outer = parent ? Around(*parent) : nullptr;
    return outer ? outer->Area() : Rect();
}

void Box::InvalidateParentLayout() const {
    if (const Ref<SceneObject> parent = GetOwner().Parent())
        if (const Ref<Layout> layout = parent->Find<Layout>())
            layout->Invalidate();
}

}
