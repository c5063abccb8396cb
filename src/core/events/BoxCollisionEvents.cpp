/*
 * Exposes the trigger's single event by name, for content to wire.
 */
#include "core/events/BoxCollisionEvents.h"

void BoxCollisionEvents::Describe(engine::TypeBuilder<BoxCollisionEvents>& type) {
    type.Field("OnCollision", &BoxCollisionEvents::OnCollision);
}
