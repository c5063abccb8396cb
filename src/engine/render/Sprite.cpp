/*
 * Registers the three sprite fields that content may set by name.
 */
#include "engine/render/Sprite.h"

namespace engine {

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("Picture", &Sprite::Picture);
    type.Field("Border", &Sprite::Border);
    type.Field("Density", &Sprite::Density);
}

}
