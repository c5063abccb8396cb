/*
 * Makes the visibility event known to content by name, so that it can be wired.
 */
#include "core/events/VisibleEvents.h"

void VisibleEvents::Describe(engine::TypeBuilder<VisibleEvents>& type) {
    type.Field("OnVisible", &VisibleEvents::OnVisible);
}
