#pragma once

#include "support/WorldTest.h"

namespace engine {
class SceneObject;
}

class PlayerSpawner;

/// The first campaigns' land with the battle's camera and controls, where the account's vehicle is put down through
/// the one spawner that battles place.
class Battlefield : public WorldTest {
protected:
    void SetUp() override;

    /// The height of the land itself at (x, z).
    float GroundAt(float x, float z);

    /// A spawner on the ground at (x, z), facing along the yaw, after its vehicle has settled for a moment.
    PlayerSpawner& PlaceSpawner(float x, float z, float yaw = 0);

    /// The account's vehicle, spawned as above.
    engine::SceneObject& Spawn(float x, float z, float yaw = 0);

private:
    int spawners = 0;
};
