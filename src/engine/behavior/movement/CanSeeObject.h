#pragma once

#include "engine/behavior/Shared.h"
#include "engine/behavior/Task.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Succeeds while the unit sees its target, or else the nearest seen object on `objectLayers`, and hands what it
/// saw to `returnedObject`.
class CanSeeObject : public ConditionalTask {
public:
    SharedObject targetObject;
    LayerMask objectLayers;
    SharedFloat fieldOfViewAngle{90};
    SharedFloat viewDistance{1000};
    SharedVector offset;
    SharedVector targetOffset;
    LayerMask ignoreLayers;
    SharedObject returnedObject;

    static void Describe(TypeBuilder<CanSeeObject>& type);

protected:
    TaskStatus OnTick() override;
};

}
