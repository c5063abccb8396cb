#include "core/data/ShipDataObject.h"

using namespace engine;

void ShipDataObject::Describe(TypeBuilder<ShipDataObject>& type) {
    type.Field("UIFriendlyName", &ShipDataObject::UIFriendlyName);
    type.Field("UIFlag", &ShipDataObject::UIFlag);
}
