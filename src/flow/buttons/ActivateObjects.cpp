/*
 * Passes the button's selected and interactable states on to wired events, each filtered and, if
 * wanted, inverted by its own info.
 */
#include "flow/buttons/ActivateObjects.h"

#include "flow/buttons/UIButton.h"

using namespace engine;

namespace Taldorin::UI {

void ActivateObjects::ActivateObjectInfo::Describe(TypeBuilder<ActivateObjectInfo>& type) {
    type.Field("Invert", &ActivateObjectInfo::Invert);
    type.Field("IgnoreEvent", &ActivateObjectInfo::IgnoreEvent);
    type.Field("Event", &ActivateObjectInfo::Event);
}

void ActivateObjects::ActivateObjectInfo::Apply(bool value) const {
    switch (IgnoreEvent) {
    // Differs from Invert means flipped when Invert is set: true becomes false and false becomes
    // true.
    case IgnoreType::None: Event.Raise(value != Invert); break;
    // The filter looks at the state before inversion, so OnlyTrue with Invert raises false when
    // the state becomes true.
    case IgnoreType::OnlyTrue:
        if (value)
            Event.Raise(!Invert);
        break;
    case IgnoreType::OnlyFalse:
        if (!value)
            Event.Raise(Invert);
        break;
    }
}

void ActivateObjects::Describe(TypeBuilder<ActivateObjects>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("Selected", &ActivateObjects::Selected);
    type.Field("Interactable", &ActivateObjects::Interactable);
}

// Raises both states once at the start, so the wired objects match the button before its first
// change.
void ActivateObjects::Ini() {
    Apply(Interactable, ButtonInteractable());
    Apply(Selected, ButtonSelected());
}

void ActivateObjects::Apply(const std::vector<ActivateObjectInfo>& infos, bool value) {
    for (const ActivateObjectInfo& info : infos)
        info.Apply(value);
}

}
