/*
 * Names a skin's fields for the type builder; the default id is a constant, not a field.
 */
#include "core/data/Skin.h"

using namespace engine;

void Skin::Describe(TypeBuilder<Skin>& type) {
    type.Field("Id", &Skin::Id);
    type.Field("Cost", &Skin::Cost);
    type.Field("SkinMaterial", &Skin::SkinMaterial);
    type.Field("TurretMaterial", &Skin::TurretMaterial);
    type.Field("Sprite", &Skin::Sprite);
}
