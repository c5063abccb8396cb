/*
 * Hands the surface's settings, centred on its object, to Navigation and remembers which bake was
 * its own, so that disabling the surface clears only that one.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.Field("WalkableLayers", &NavMeshSurface::WalkableLayers);
    type.Field("ObstacleLayers", &NavMeshSurface::ObstacleLayers);
    type.Field("Size", &NavMeshSurface::Size);
    type.Field("CellSize", &NavMeshSurface::CellSize);
    type.Field("CellHeight", &NavMeshSurface::CellHeight);
    type.Field("AgentRadius", &NavMeshSurface::AgentRadius);
    type.Field("AgentHeight", &NavMeshSurface::AgentHeight);
    type.Field("MaxClimb", &NavMeshSurface::MaxClimb);
    type.Field("MaxSlope", &NavMeshSurface::MaxSlope);
    type.Method("Bake", &NavMeshSurface::Bake);
}

void NavMeshSurface::Bake() {
    // Copies just the settings part of this component; the copy's centre can then be set without
    // touching the surface.
    NavBakeSettings settings = *this;
    settings.Center = GetTransform().Position();
    Navigation& navigation = GetWorld().Get<Navigation>();
    if (navigation.Bake(settings))
        generation = navigation.Generation();
}

void NavMeshSurface::OnDisabled() {
    Navigation& navigation = GetWorld().Get<Navigation>();
    // A later bake raises Navigation's generation, so the numbers differ and the newer mesh stays.
    if (navigation.Generation() == generation)
        navigation.Clear();
}

}
