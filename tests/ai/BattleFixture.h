#pragma once

#include "support/WorldTest.h"

/// A battle on the first campaigns' land, with its navigation mesh and the battle's shared objects: combatants are
/// placed on the ground and left to their trees.
class BattleFixture : public WorldTest {
protected:
    void SetUp() override;

    /// The ground's height under (x, z).
    float GroundAt(float x, float z);

    /// Copies a template onto the ground at (x, z), facing along the yaw, with extra fields written as in a scene.
    engine::SceneObject& Place(const std::string& from, float x, float z, float yaw = 0, const std::string& extra = "");

    /// A player's tank that the player never drives.
    engine::SceneObject& PlacePlayer(float x, float z, float yaw = 0);

    /// An empty marker at vehicle height.
    engine::SceneObject& Marker(const std::string& name, float x, float z);

    static float FlatDistance(const engine::SceneObject& a, engine::Vec3 b);
};
