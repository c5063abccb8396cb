/*
 * Rotates its own transform, kept from waking, by an amount not scaled by frame time; the target
 * is only tested for presence.
 */
#include "combat/effects/ObjectRotator.h"

#include "engine/scene/Transform.h"

void ObjectRotator::Describe(engine::TypeBuilder<ObjectRotator>& type) {
    type.Field("target", &ObjectRotator::target);
    type.Field("speed", &ObjectRotator::speed);
}

void ObjectRotator::OnWake() {
    own = GetTransform();
}

void ObjectRotator::OnFrame() {
    if (target && own)
        own->Rotate(speed);
}
