/*
 * Turns a transform by the same step every frame, whatever the frame's length.
 */
#include "flow/visuals/UIRotate.h"

#include "engine/scene/Transform.h"

using namespace engine;

namespace Taldorin::UI {

void UIRotate::Describe(TypeBuilder<UIRotate>& type) {
    type.Field("target", &UIRotate::target);
    type.Field("speed", &UIRotate::speed);
}

void UIRotate::OnWake() {
    // Without a target set in content, it turns its own object.
    if (!target)
        target = &GetTransform();
}

void UIRotate::OnFrame() {
    target->Rotate(speed);
}

}
