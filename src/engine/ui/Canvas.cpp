/*
 * Scales a canvas so that its reference size fits on the screen, or takes the scale of the canvas
 * around it, and skips the work while screen and reference size are unchanged.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Interface.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Order(-960);
    type.Field("SortOrder", &Canvas::SortOrder);
    type.Field("ReferenceSize", &Canvas::ReferenceSize);
}

void Canvas::FitScreen() {
    const Vec2 screen = GetWorld().Get<Screen>().Size();
    if (std::exchange(fittedFor, Vec4(screen, ReferenceSize)) == Vec4(screen, ReferenceSize))
        return;

    const Ref<SceneObject> parent = GetOwner().Parent();
    if (const Ref<Canvas> outer = parent ? parent->FindInParents<Canvas>() : nullptr) {
        outer->FitScreen();
        scale = outer->scale;
        return;
    }

    const Vec2 room = screen / glm::max(ReferenceSize, Vec2(1));
    // The smaller ratio lets the whole reference size fit: 1920 by 1080 over 1280 by 800 gives
    // 1.35, and a box 800 units high.
    scale = std::min(room.x, room.y);
    Box& box = *GetOwner().FindOrAdd<Box>();
    box.SetAnchor({});
    box.SetOwnSize(screen / scale);
    GetTransform().SetLocalScale(Vec3(scale));
    // Set last, because placing the box writes the position too.
    GetTransform().SetPosition(Vec3(screen * 0.5f, 0));
}

void Canvas::OnEnabled() {
    FitScreen();
    GetWorld().Get<Interface>().Add(*this);
}

void Canvas::OnDisabled() {
    GetWorld().Get<Interface>().Remove(*this);
}

}
