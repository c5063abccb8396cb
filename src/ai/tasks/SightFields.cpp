/*
 * Turns the sight fields a tree has set into a query, reading their current values at each call.
 */
#include "ai/tasks/SightFields.h"

#include "engine/scene/World.h"

using namespace engine;

void SightFields::IgnoreRaycastLayerByDefault(const World& world) {
    // A mask equal to the default counts as not set, so one chosen by the tree is kept.
    if (ignoreLayerMask == LayerMask())
        ignoreLayerMask = world.GetLayers().Mask({"Ignore Raycast"});
}

SightQuery SightFields::Sight() const {
    SightQuery sight;
    sight.offset = offset.Get();
    sight.fieldOfViewAngle = fieldOfViewAngle.Get();
    sight.viewDistance = viewDistance.Get();
    sight.targetOffset = targetOffset.Get();
    sight.ignoreLayers = ignoreLayerMask;
    return sight;
}
