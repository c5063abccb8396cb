#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace engine {

/// Bakes the navigation mesh of its scene at the scene's first frame, when all of its scenery is in place, centred
/// on its object. The mesh goes when the surface is disabled, unless another has baked since.
class NavMeshSurface : public Component, public NavBakeSettings {
public:
    static void Describe(TypeBuilder<NavMeshSurface>& type);

    /// Bakes again, after the scenery has changed.
    void Bake();

protected:
    void OnFirstFrame() override { Bake(); }
    void OnDisabled() override;

private:
    int generation = -1;
};

}
