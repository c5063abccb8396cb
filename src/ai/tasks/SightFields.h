#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/movement/Sight.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Layers.h"

namespace engine {
class World;
}

/// The fields with which a task that chooses a target looks for one, as trees write them, and the sight they give.
class SightFields {
public:
    engine::SharedFloat fieldOfViewAngle;
    engine::SharedFloat viewDistance;
    engine::SharedVector offset;
    engine::SharedVector targetOffset;
    engine::LayerMask ignoreLayerMask;

    SightFields(float fieldOfView, float distance) : fieldOfViewAngle(fieldOfView), viewDistance(distance) {}

    template <class Task>
    static void DescribeSight(engine::TypeBuilder<Task>& type) {
        type.Field("fieldOfViewAngle", &SightFields::fieldOfViewAngle);
        type.Field("viewDistance", &SightFields::viewDistance);
        type.Field("offset", &SightFields::offset);
        type.Field("targetOffset", &SightFields::targetOffset);
        type.Field("ignoreLayerMask", &SightFields::ignoreLayerMask);
    }

protected:
    /// Unless the tree names other layers, the sight looks past those that ignore rays.
    void IgnoreRaycastLayerByDefault(const engine::World& world);

    engine::SightQuery Sight() const;
};
