#pragma once

namespace engine {

class World;

/// Adds the host, the device and the social service.
void InstallPlatform(World& world);

}
