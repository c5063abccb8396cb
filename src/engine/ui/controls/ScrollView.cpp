/*
 * Scrolls a content box within its parent by changing its offset. Drags, SetPosition and the glide
 * after a release all move it through ScrollBy, which drops the axes that do not scroll. The
 * scroll position is not stored: Scrolled works it out from where the boxes lie, so SetPosition
 * and ScrollTo settle the layout before they measure. OnLateFrame then updates the velocity or
 * glides, and reports a change.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Interface.h"

namespace engine {

namespace {

// Scrolling runs on real time, so these count per frame.
constexpr float GlideKept = 0.95f;
constexpr float GlideKeptPastEnd = 0.5f;
constexpr float SpringBack = 0.2f;
constexpr float VelocitySmoothing = 0.4f;

constexpr float DragPastEnd = 0.3f;
constexpr float RestingSpeed = 5;
constexpr float RestingDistance = 0.5f;

}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Order(-700);
    type.Field("Content", &ScrollView::Content);
    type.Field("Horizontal", &ScrollView::Horizontal);
    type.Field("Vertical", &ScrollView::Vertical);
    type.Field("Thumb", &ScrollView::Thumb);
    type.Field("OnMoved", &ScrollView::OnMoved);
    type.Method("SetPosition", &ScrollView::SetPosition);
}

// Content 1000 high in a view of 400 has a travel of 600, so 150 scrolled gives 0.25. Past an end
// the result leaves the range from 0 to 1.
Vec2 ScrollView::Position() const {
    const Vec2 scrolled = Scrolled();
    const Vec2 travel = Travel();
    // Content that fits shows its beginning, which is the left and the top.
    return {Ratio(scrolled.x, travel.x), travel.y > 0 ? scrolled.y / travel.y : 1};
}

void ScrollView::SetPosition(Vec2 position) {
    GetWorld().Get<Interface>().LayOut();
    Velocity = Vec2(0);
    ScrollBy(position * Travel() - Scrolled());
}

Vec2 ScrollView::ViewSize() const {
    return ViewArea().size;
}

void ScrollView::ScrollTo(const SceneObject& item) {
    GetWorld().Get<Interface>().LayOut();
    const Vec2 inContent = Content->GetTransform().PointToLocal(item.GetTransform().Position());
    // An item 500 above the content's low end, in a view 400 high, wants 500 - 200 = 300 scrolled,
    // which is half of a travel of 600.
    const Vec2 wanted = inContent - Content->Area().min - ViewSize() * 0.5f;
    SetPosition({InverseLerp(0, Travel().x, wanted.x), InverseLerp(0, Travel().y, wanted.y)});
}

void ScrollView::OnBeginDrag(const PointerEvent& /*pointer*/) {
    dragging = true;
    Velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    // Scrolling runs against the finger, and the world scale turns pixels into canvas units: 10
    // pixels to the right at scale 2 is a distance of -5.
    const Vec2 distance = pointer.Delta * Ratio(-1, GetTransform().WorldScale().x);
    ScrollBy(Overshoot() == Vec2(0) ? distance : distance * DragPastEnd);
    // Summed because a frame may bring several drag events. The slowdown past an end is left out
    // here.
    draggedThisFrame += distance;
}

void ScrollView::OnEndDrag(const PointerEvent& /*pointer*/) {
    dragging = false;
}

void ScrollView::OnLateFrame() {
    if (!Content)
        return;
    const Vec2 dragged = std::exchange(draggedThisFrame, Vec2(0));
    // A finger that rests without lifting keeps 0.6 of the velocity per frame, so a release after
    // a pause barely glides.
    if (dragging)
        Velocity = Lerp(Velocity, dragged * Freedom() / FrameSeconds, VelocitySmoothing);
    else
        Glide();

    const Vec4 state(Scrolled(), Travel());
    // Empty at first, so the first frame with content reports. Travel is compared too, because a
    // resize changes the thumb even when nothing scrolled.
    if (std::exchange(reported, state) == state)
        return;
    ShowThumb();
    OnMoved.Raise(Position());
}

void ScrollView::OnDisabled() {
    dragging = false;
    Velocity = Vec2(0);
}

Rect ScrollView::ViewArea() const {
    Box* view = Box::Around(*Content->GetOwner().Parent());
    return view ? view->Area() : Rect();
}

Vec2 ScrollView::Travel() const {
    return glm::max(Content->Size() - ViewSize(), Vec2(0));
}

Vec2 ScrollView::Scrolled() const {
    // Content smaller than the view counts as padded to its size, on the side away from its anchor.
    const Rect area = Content->Area();
    const Vec2 padding = glm::max(ViewSize() - area.size, Vec2(0)) * Content->GetAnchor().Center();
    return ViewArea().min - (Vec2(Content->GetTransform().LocalPosition()) + area.min - padding);
}

Vec2 ScrollView::Overshoot() const {
    const Vec2 scrolled = Scrolled();
    // Negative before the low end and positive beyond the high one: with a travel of 600, 630
    // scrolled gives 30.
    const Vec2 overshoot = (scrolled - glm::clamp(scrolled, Vec2(0), Travel())) * Freedom();
    return Length(overshoot) > 0.01f ? overshoot : Vec2(0);
}

void ScrollView::ScrollBy(Vec2 distance) {
    Content->SetOffset(Content->Offset() - distance * Freedom());
}

void ScrollView::Glide() {
    const Vec2 overshoot = Overshoot();
    if (overshoot == Vec2(0) && Velocity == Vec2(0))
        return;
    Velocity *= overshoot == Vec2(0) ? GlideKept : GlideKeptPastEnd;
    if (Length(Velocity) < RestingSpeed)
        Velocity = Vec2(0);
    // An overshoot of 30 at rest shrinks to 24, then 19.2, and is removed whole once below the
    // resting distance, since a fraction alone would never reach zero.
    ScrollBy(Velocity * FrameSeconds - overshoot * (Length(overshoot) < RestingDistance ? 1 : SpringBack));
}

void ScrollView::ShowThumb() const {
    if (!Thumb)
        return;
    const Vec2 whole = glm::max(ViewSize() + Travel(), Vec2(1));
    const Vec2 low = glm::clamp(Scrolled() / whole, 0.0f, 1.0f);
    const Vec2 high = glm::clamp((Scrolled() + ViewSize()) / whole, 0.0f, 1.0f);
    // An axis that does not scroll spans its parent from 0 to 1. With a view of 400, a travel of
    // 600 and 150 scrolled, the other runs from 0.15 to 0.55.
    Thumb->SetAnchor({low * Freedom(), glm::mix(Vec2(1), high, Freedom())});
    Thumb->GetOwner().SetActive(Dot(Travel(), Freedom()) > RestingDistance);
}

}
