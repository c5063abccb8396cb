#pragma once

#include "engine/scene/Component.h"

/// Keeps its camera from drawing one or two layers beyond a distance, such as small props on a weak device.
class LayerDistance : public engine::Component {
public:
    float Range = 30;
    std::string Layer;

    /// Optional.
    std::string Layer2;

    static void Describe(engine::TypeBuilder<LayerDistance>& type);

protected:
    void OnFirstFrame() override;
};
