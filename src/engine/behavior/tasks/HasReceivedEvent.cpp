/*
 * Registers `event`, the name that OnEvent compares with each arriving one.
 */
#include "engine/behavior/tasks/HasReceivedEvent.h"

namespace engine {

void HasReceivedEvent::Describe(TypeBuilder<HasReceivedEvent>& type) {
    type.Field("event", &HasReceivedEvent::event);
}

}
