#pragma once

namespace engine {

class World;

/// Adds the sound system, its components and assets, and the loader of clips.
void InstallAudio(World& world);

}
