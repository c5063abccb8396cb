#pragma once

namespace engine {

class World;

/// Opens the preferences in the data folder. Throws when another copy of the game is using it.
void InstallStorage(World& world);

}
