#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/FlatCollider.h"
#include "flow/buttons/UIButton.h"

namespace Taldorin::UI {

class UIDraggable;

/// A drop zone: a flat trigger that knows which draggable lies over it, and can take an element in as its child.
/// Fingers pass it by: it answers none of their events.
class UIDroppable : public UIButton, public engine::FlatTriggerListener {
public:
    engine::Ref<engine::FlatCollider> myColl;
    bool colliderStay = false;

    /// The draggable whose collider lies inside the trigger.
    engine::Ref<UIDraggable> curDragable;

    static void Describe(engine::TypeBuilder<UIDroppable>& type);

    /// Glides the element to the zone on game time, then makes it the zone's last child.
    engine::Routine MoveToPosition(engine::Ref<engine::Transform> target);
    void TakeIn(engine::Ref<engine::Transform> target);

    int Order() const { return 1; }

    void OnFlatEnter(engine::FlatCollider& other) override;
    void OnFlatExit(engine::Ref<engine::FlatCollider> other) override;

    void OnPointerClick(const engine::PointerEvent& /*pointer*/) override {}
    void OnPointerDown(const engine::PointerEvent& /*pointer*/) override {}
    void OnPointerEnter(const engine::PointerEvent& /*pointer*/) override {}
    void OnPointerExit(const engine::PointerEvent& /*pointer*/) override {}
    void OnPointerUp(const engine::PointerEvent& /*pointer*/) override {}

protected:
    void OnWake() override;
};

}
