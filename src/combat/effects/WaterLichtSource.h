#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Material;
}

/// Tells a water material where the light comes from: along its own object's facing.
class WaterLichtSource : public engine::Component {
public:
    engine::Ref<engine::Transform> LichtSource;
    engine::Ref<engine::Material> WaterMaterial;

    static void Describe(engine::TypeBuilder<WaterLichtSource>& type);

protected:
    void OnFrame() override;
};
