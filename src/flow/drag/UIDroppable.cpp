/*
 * Turns an interface element into a drop zone that remembers the latest draggable to enter its
 * trigger and can pull an element in. The trigger callbacks set and clear curDragable, while
 * TakeIn runs MoveToPosition as a routine that glides an element over and then makes it a child.
 * The two halves are independent: neither TakeIn nor the glide reads curDragable.
 */
#include "flow/drag/UIDroppable.h"

#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "flow/drag/UIDraggable.h"

using namespace engine;

namespace Taldorin::UI {

namespace {

/// Screen pixels a second at which a taken element glides in.
constexpr float GlideSpeed = 3000;

}

void UIDroppable::Describe(TypeBuilder<UIDroppable>& type) {
    type.Base<UIButton>();
    type.Field("myColl", &UIDroppable::myColl);
    type.Field("colliderStay", &UIDroppable::colliderStay);
    type.Method("TakeIn", &UIDroppable::TakeIn);
}

void UIDroppable::OnWake() {
    UIButton::OnWake();
    myColl = GetOwner().FindOrAdd<FlatCollider>();
    myColl->Size = Rect() ? Rect()->Size() : Box::Around(GetOwner())->Size();
    myColl->IsTrigger = true;
    if (!GetOwner().Find<FlatBody>())
        LogError("No rigidbody2D found on : {}", GetOwner().Name());
}

void UIDroppable::OnFlatEnter(FlatCollider& other) {
    curDragable = other.GetOwner().Find<UIDraggable>();
}

void UIDroppable::OnFlatExit(Ref<FlatCollider> /*other*/) {
    curDragable = nullptr;
}

void UIDroppable::TakeIn(Ref<Transform> target) {
    StartRoutine(MoveToPosition(target));
}

Routine UIDroppable::MoveToPosition(Ref<Transform> target) {
    // Both ends are read once, so the target must exist at the start, and the glide does not
    // follow a zone that moves.
    const Vec3 startMarker = target->Position();
    const Vec3 endMarker = GetTransform().Position();
    const double startTime = GetClock().Time();
    const float journeyLength = Distance(startMarker, endMarker);
    float covered = 0;
    while (target && covered < 1) {
        // At 3000 pixels a second, 600 pixels take 0.2 seconds, so covered is 0.5 after 0.1
        // seconds.
        covered = Clamp01(Ratio(static_cast<float>(GetClock().Time() - startTime) * GlideSpeed, journeyLength));
        if (journeyLength == 0)
            covered = 1;
        target->SetPosition(Lerp(startMarker, endMarker, covered));
        if (covered < 1)
            co_await NextFrame();
    }
    // The element may have gone during a wait, so the reference is tested again before it is used.
    if (!target)
        co_return;
    LogInfo("transition complete");
    target->GetOwner().SetParent(&GetTransform());
    target->GetOwner().SetSiblingIndex(static_cast<int>(GetOwner().Children().size()));
}

}
