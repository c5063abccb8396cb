/*
 * Gives one camera a shorter drawing distance for up to two named layers. This happens once, on
 * the first frame, so later changes to the fields have no effect.
 */
#include "core/quality/LayerDistance.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

using namespace engine;

void LayerDistance::Describe(TypeBuilder<LayerDistance>& type) {
    type.Field("Range", &LayerDistance::Range);
    type.Field("Layer", &LayerDistance::Layer);
    type.Field("Layer2", &LayerDistance::Layer2);
}

void LayerDistance::OnFirstFrame() {
    const Ref<Camera> camera = GetOwner().Find<Camera>();
    if (!camera) {
        LogError("{} has no camera to limit", LogName());
        return;
    }
    // 0 stands for the camera's far plane.
    std::array<float, LayerCount> distances{};
    // A layer's place in this list is its index in the distances: with the names Default, Props
    // and Ships, Layer "Props" and Range 30, entry 1 becomes 30 and the others stay 0.
    const std::vector<std::string>& names = GetWorld().GetLayers().Names();
    for (const std::string* name : {&Layer, &Layer2}) {
        const auto found = std::ranges::find(names, *name);
        if (!name->empty() && found != names.end())
            distances.at(static_cast<size_t>(found - names.begin())) = Range;
        else if (!name->empty())
            LogWarning("{} names the unknown layer '{}'", LogName(), *name);
    }
    camera->LayerCullDistances = distances;
}
