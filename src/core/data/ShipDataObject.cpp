/*
 * Describes what vehicle data has in common and works out the name to show.
 */
#include "core/data/ShipDataObject.h"

#include "engine/scene/World.h"
#include "engine/ui/text/Terms.h"

using namespace engine;

void ShipDataObject::Describe(TypeBuilder<ShipDataObject>& type) {
    type.Field("UIFriendlyName", &ShipDataObject::UIFriendlyName);
    type.Field("UIFlag", &ShipDataObject::UIFlag);
}

std::string ShipDataObject::DisplayName() const {
    // The friendly name doubles as the key: "Fox" looks up "Vehicles/Fox", and shows as "Fox"
    // without that term.
    const std::string term = "Vehicles/" + UIFriendlyName;
    const Terms& terms = World::Current().Get<Terms>();
    return terms.Has(term) ? terms.Text(term) : UIFriendlyName;
}
