/*
 * Lets a pressed interface element follow its pointer until release. Waking fills in a missing
 * camera, target, collider and image. A press records the distance between pointer and element and
 * starts SetDraggedPosition, which looks the pointer up at the end of each frame and moves the
 * target through Follow. pointerDown links the handlers to that routine: a press sets it, a
 * release clears it, and the loop stops at its next check.
 */
#include "flow/drag/UIDraggable.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FlatCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"

using namespace engine;

namespace Taldorin::UI {

void UIDraggable::Describe(TypeBuilder<UIDraggable>& type) {
    type.Base<UIButton>();
    type.Field("ScreenType", &UIDraggable::ScreenType);
    type.Field("SnapToCursor", &UIDraggable::SnapToCursor);
    type.Field("myColl", &UIDraggable::myColl);
    type.Field("Dragging", &UIDraggable::Dragging);
    type.Field("useParent", &UIDraggable::useParent);
    type.Field("UICamera", &UIDraggable::UICamera);
    type.Field("ParentCanvas", &UIDraggable::ParentCanvas);
    type.Field("UseDragControls", &UIDraggable::UseDragControls);
    type.Method("AutoSetup", &UIDraggable::AutoSetup);
}

void UIDraggable::OnWake() {
    UIButton::OnWake();
    if (!UICamera)
        UICamera = Camera::Main(GetWorld());
    AutoSetup();
}

void UIDraggable::OnEnabled() {
    SetTarget();
}

void UIDraggable::AutoSetup() {
    // The target comes first because the other steps look on its object, and the rectangle comes
    // before the collider, which takes its size from it.
    SetTarget();
    SetRect();
    SetColliders();
    SetImage();
}

void UIDraggable::SetTarget() {
    if (!Target())
        UIButton::SetTarget(&GetTransform());
}

void UIDraggable::SetRect() {
    UIButton::SetRect(Target()->GetOwner().Find<Box>());
}

void UIDraggable::SetColliders() {
    // A collider that is already assigned keeps its size and enabled state; one found or added
    // here starts out disabled, with zero size if there is no rectangle.
    if (myColl)
        return;
    myColl = Target()->GetOwner().FindOrAdd<FlatCollider>();
    myColl->Size = Rect() ? Rect()->Size() : Vec2(0);
    myColl->SetEnabled(false);
}

void UIDraggable::SetImage() {
    if (!Graphic())
        SetGraphic(Target()->GetOwner().FindOrAdd<Image>());
}

void UIDraggable::OnPointerClick(const PointerEvent& pointer) {
    if (!Interactable())
        return;
    ++S_Clicks;
    UIButton::OnPointerClick(pointer);
}

void UIDraggable::OnPointerEnter(const PointerEvent& pointer) {
    if (Interactable())
        UIButton::OnPointerEnter(pointer);
}

void UIDraggable::OnPointerExit(const PointerEvent& pointer) {
    if (Interactable())
        UIButton::OnPointerExit(pointer);
}

void UIDraggable::OnPointerDown(const PointerEvent& pointer) {
    if (!Interactable() || !Target())
        return;
    UIButton::OnPointerDown(pointer);
    // Set before the routine starts, or its loop would find the flag false and move nothing.
    pointerDown = true;
    const Vec3 at = Target()->Position();
    if (ScreenType == ScreenType::Local) {
        // With the pointer at (120, 80) and the element at (100, 50) the offset is (20, 30);
        // Follow subtracts it, so the element does not jump to the pointer.
        offset = {pointer.Position.x - at.x, pointer.Position.y - at.y, 0};
    } else {
        const Vec3 seen = UICamera->WorldToScreen(at);
        // Depth is stored negated and Follow negates it again: a depth of 10 is kept as -10 and
        // goes back to the camera as 10.
        offset = {pointer.Position.x - seen.x, pointer.Position.y - seen.y, -seen.z};
    }
    StartRoutine(SetDraggedPosition(pointer, false));
}

void UIDraggable::OnPointerUp(const PointerEvent& pointer) {
    // The drag ends with the finger, whatever has happened to the element meanwhile.
    pointerDown = false;
    if (Interactable())
        UIButton::OnPointerUp(pointer);
}

// Takes the event by value because the routine outlives the handler whose reference it was given.
// DragInitiate and DragEnd run even when UseDragControls is off and nothing moves.
Routine UIDraggable::SetDraggedPosition(PointerEvent data, bool snap) {
    DragInitiate();
    while (pointerDown && UseDragControls) {
        co_await EndOfFrame();
        const std::optional<PointerEvent> now = GetWorld().Get<Interface>().FindPointer(data.Finger);
        if (!now)
            break;
        data = *now;
        DragUpdate(data);
        Follow(data, snap);
    }
    DragEnd();
    co_await NextFrame();
}

void UIDraggable::Follow(const PointerEvent& pointer, bool snap) {
    Transform& target = *Target();
    if (ScreenType == ScreenType::WorldToScreen) {
        const Vec3 seen = snap ? Vec3(pointer.Position, 0)
                               : Vec3(pointer.Position.x - offset.x, pointer.Position.y - offset.y, -offset.z);
        target.SetPosition(UICamera->ScreenToWorld(seen));
    } else {
        target.SetPosition(
            snap ? Vec3(pointer.Position, 0)
                 : Vec3(pointer.Position.x - offset.x, pointer.Position.y - offset.y, target.Position().z));
    }
}

}
