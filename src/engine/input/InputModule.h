/*
 * Declares the installer, with World only forward-declared to keep includes light.
 */
#pragma once

namespace engine {

class World;

void InstallInput(World& world);

}
