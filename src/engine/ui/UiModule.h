#pragma once

namespace engine {

class World;

/// Comes after the input and the renderer's stage.
void InstallUi(World& world);

}
