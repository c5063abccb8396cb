/*
 * Scales Direction by the frame's time, so the turning rate does not depend on the frame rate.
 */
#include "combat/effects/Rotate.h"

#include "engine/scene/Transform.h"

void Rotate::Describe(engine::TypeBuilder<Rotate>& type) {
    type.Field("Direction", &Rotate::Direction);
}

void Rotate::OnFrame() {
    GetTransform().Rotate(Direction * DeltaTime());
}
