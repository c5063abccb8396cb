#pragma once

namespace engine {
class World;
}

namespace Taldorin {

/// Makes a new world this game: the engine's systems, the game's types and the services that outlive scenes.
void InstallGame(engine::World& world);

/// Queues the build's first scene.
void StartGame(engine::World& world);

}
