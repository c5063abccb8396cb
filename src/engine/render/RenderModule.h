#pragma once

namespace engine {

class World;

/// Adds the Stage, cameras, mesh renderers and materials, the loaders of pictures and models, and the `model` key.
void InstallRender(World& world);

}
