/*
 * Registers a group's opacity and touch switches, and two of its setters, with the type builder.
 */
#include "engine/ui/Group.h"

namespace engine {

void Group::Describe(TypeBuilder<Group>& type) {
    type.Field("Alpha", &Group::Alpha);
    type.Field("Interactable", &Group::Interactable);
    type.Field("Touchable", &Group::Touchable);
    type.Method("SetAlpha", &Group::SetAlpha);
    type.Method("SetInteractable", &Group::SetInteractable);
}

}
