#include "engine/terrain/Terrain.h"

namespace engine {

void Terrain::Describe(TypeBuilder<Terrain>& type) {
    type.Order(-1000);
    type.Field("Size", &Terrain::Size);
}

const HeightField& Terrain::GetHeightField() const {
    if (field.heights.empty()) {
        field = {Size / -2.0f, 4, CeilToInt(Size.x / 4) + 1, CeilToInt(Size.y / 4) + 1};
        field.heights.resize(field.columns * field.rows);
    }
    return field;
}

}
