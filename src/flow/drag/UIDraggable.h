#pragma once

#include "engine/scene/Routine.h"
#include "flow/buttons/UIButton.h"

namespace engine {
class Camera;
class Canvas;
class FlatCollider;
}

namespace Taldorin::UI {

/// How pointer positions map to a dragged element: screen pixels on a canvas drawn over the screen, or through a
/// camera for a canvas in the world.
enum class ScreenType { Local, WorldToScreen };

/// An interface element that follows the finger from press to lift. It brings a flat collider, so that drop zones
/// notice it while that collider is enabled, and an image to be seen and touched by.
class UIDraggable : public UIButton {
public:
    /// Clicks accepted by any draggable.
    static inline int S_Clicks = 0;

    Taldorin::UI::ScreenType ScreenType = ScreenType::Local;

    /// The element follows the finger only while this holds.
    bool UseDragControls = true;

    /// Kept for content; drags keep their distance to the finger.
    bool SnapToCursor = false;
    bool Dragging = false;
    bool useParent = false;
    engine::Ref<engine::Canvas> ParentCanvas;

    engine::Ref<engine::FlatCollider> myColl;

    /// The camera of a world canvas; the main one unless set.
    engine::Ref<engine::Camera> UICamera;

    static void Describe(engine::TypeBuilder<UIDraggable>& type);

    bool IsDragged() const { return pointerDown; }

    void AutoSetup();
    void SetTarget();
    void SetRect();
    void SetColliders();
    void SetImage();

    /// Moves the element with the finger for as long as it is held.
    engine::Routine SetDraggedPosition(engine::PointerEvent data, bool snap);

    void OnPointerClick(const engine::PointerEvent& pointer) override;
    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerEnter(const engine::PointerEvent& pointer) override;
    void OnPointerExit(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

protected:
    void OnWake() override;
    void OnEnabled() override;

    // For subclasses.
    virtual void DragInitiate() {}
    virtual void DragStart() {}
    virtual void DragUpdate(const engine::PointerEvent& /*data*/) {}
    virtual void DragEnd() {}

private:
    void Follow(const engine::PointerEvent& pointer, bool snap);

    engine::Vec3 offset{0};
    bool pointerDown = false;
    engine::Vec2 _startPosition{0};
};

}
