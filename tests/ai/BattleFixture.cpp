/*
 * Sets up the battle scenes and builds objects in them from short scene texts. Place, PlacePlayer
 * and Marker all ask GroundAt for the height, so a test gives only x and z and the scenes must be
 * loaded first.
 */
#include "ai/BattleFixture.h"

#include "combat/vehicles/PlayerSpawner.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

using namespace engine;

void BattleFixture::SetUp() {
    WorldTest::SetUp();
    LoadScene("Level_Scene");
    LoadScene("Essentials");
}

float BattleFixture::GroundAt(float x, float z) {
    // The ray covers heights from 200 down to -200 and sees only the Ground layer, so vehicles and
    // scenery do not count.
    const auto ground =
        GetWorld().Get<Physics>().CastRay({{x, 200, z}, {0, -1, 0}}, 400, GetWorld().GetLayers().Mask({"Ground"}));
    EXPECT_TRUE(ground) << "no ground at " << x << ", " << z;
    // A miss marks the test as failed but lets it go on at height 0.
    return ground ? ground->point.y : 0;
}

SceneObject& BattleFixture::Place(const std::string& from, float x, float z, float yaw, const std::string& extra) {
    // The name is the part after the last slash: Enemies/ConvoyTruck becomes ConvoyTruck. A path
    // without a slash is used whole.
    return Build(fmt::format("{{name: {}, from: {}, position: [{}, {}, {}], rotation: {}{}{}}}",
                             from.substr(from.rfind('/') + 1), from, x, GroundAt(x, z) + 0.3f, z, yaw,
                             extra.empty() ? "" : ", ", extra));
}

SceneObject& BattleFixture::PlacePlayer(float x, float z, float yaw) {
    PlayerSpawner& spawner =
        Build<PlayerSpawner>(fmt::format("{{name: Start, from: Player/Spawner, position: [{}, {}, {}], rotation: {}}}",
                                         x, GroundAt(x, z) + 0.3f, z, yaw));
    // The spawner needs frames to run before its vehicle can be dereferenced below.
    RunFrames(2);
    return *spawner.Spawned();
}

SceneObject& BattleFixture::Marker(const std::string& name, float x, float z) {
    return Build(fmt::format("{{name: {}, position: [{}, {}, {}]}}", name, x, GroundAt(x, z) + 1.5f, z));
}

float BattleFixture::FlatDistance(const SceneObject& a, Vec3 b) {
    const Vec3 offset = a.GetTransform().Position() - b;
    return Length(Vec3(offset.x, 0, offset.z));
}
