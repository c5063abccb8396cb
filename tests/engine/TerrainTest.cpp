/*
 * Builds worlds from YAML and checks the ground they produce from several sides: the heights and
 * colours it reports, the rays physics casts at it, the triangles drawn for it and the objects
 * scattered over it. The height function serves as the reference, and ray hits are compared with
 * it. The last test needs no world: it sets up a bare Bullet height field and casts the same rays
 * through Bullet and through TerrainRays. Random rays come from fixed seeds, and closing counts
 * make sure that both hits and misses really occurred.
 */
#include "engine/terrain/Terrain.h"
#include "engine/physics/Physics.h"
#include "engine/physics/backend/TerrainRays.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "support/WorldTest.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <random>

using namespace engine;

using TerrainTest = WorldTest;

TEST_F(TerrainTest, RulesShapeTheGroundThatBodiesStandOnAndTheSurfaceThatIsDrawn) {
    const Terrain& terrain = Build<Terrain>(R"(
name: Land
layer: Ground
Terrain:
  Size: [256, 256]
  Rules:
    Relief: {Height: 6, Scale: 80}
    Shapes:
      - {Kind: Rim, Width: 40, Height: 30}
      - {Kind: Level, Points: [[-60, -60]], Radius: 20, Height: 3, Falloff: 10}
      - {Kind: Hill, Points: [[60, 60]], Radius: 30, Height: 12}
      - {Kind: Road, Points: [[-100, 0], [100, 0]], Width: 8}
    Paint: {Road: "#ff0000", Grass: "#00ff00", Dry: "#00ff00"}
TerrainCollider: {}
)");
    // Relief would roll the ground by metres, so an exact 3 shows that the level overrides it. The
    // second place is about 11.2 from the centre, well within the radius of 20.
    EXPECT_NEAR(terrain.HeightAt({-60, 0, -60}), 3, 1e-4);
    EXPECT_NEAR(terrain.HeightAt({-70, 0, -55}), 3, 1e-4) << "inside the level's radius";
    // The second place is 40 from the hill's centre, beyond its radius of 30. Asking for half of
    // the hill's 12 metres leaves room for what relief adds or takes at either place.
    EXPECT_GT(terrain.HeightAt({60, 0, 60}), terrain.HeightAt({60, 0, 20}) + 6);
    // Size 256 puts the edge at 128, so a rim 40 wide begins near 88: 127 lies almost at its top
    // and 60 lies before it.
    EXPECT_GT(terrain.HeightAt({0, 0, 127}), terrain.HeightAt({0, 0, 60}) + 20) << "the rim rises at the edge";

    EXPECT_GT(terrain.ColorAt({20, 0, 1}).r, 0.7f) << "the road is painted";
    EXPECT_LT(terrain.ColorAt({20, 0, 30}).r, 0.2f);

    RunFrames();
    const Vec3 above(35, 50, -25);
    const auto hit = GetWorld().Get<Physics>().CastRay({above, {0, -1, 0}}, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, terrain.HeightAt(above), 0.05);
    EXPECT_FALSE(terrain.GetOwner().FindAllInChildren<MeshRenderer>().empty());
}

TEST_F(TerrainTest, LongRaysLowOverRollingGroundMeetItWhereverItRisesAboveThem) {
    const Terrain& terrain = Build<Terrain>(R"(
layer: Ground
Terrain:
  Size: [256, 256]
  Rules:
    Relief: {Height: 5, Scale: 25}
    Shapes: [{Kind: Hill, Points: [[30, 30]], Radius: 25, Height: 10}]
TerrainCollider: {}
)");
    RunFrames();
    Physics& physics = GetWorld().Get<Physics>();
    // The fixed seed repeats the same rays on every run of a build, so the ray number in a failure
    // message can be used to find it again.
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto lifted = [&](Vec2 place, float height) {
        return Vec3(place.x, terrain.HeightAt({place.x, 0, place.y}) + height, place.y);
    };
    // Sampled along the ray, the ground is clearly below it, or the ray clearly passes under it first at `under`.
    constexpr float Step = 0.1f;
    // Rays whose lowest clearance lies between -0.1 and 0.1 are not judged, because sampling
    // cannot tell a graze from a miss there.
    constexpr float Clear = 0.1f;
    int met = 0;
    int missed = 0;
    for (int ray = 0; ray < 400; ++ray) {
        const Vec2 from(uniform(-100, 100), uniform(-100, 100));
        const Vec2 to = from + Vec2(std::cos(uniform(0, 7)), std::sin(uniform(0, 7))) * uniform(20, 120);
        const Vec3 start = lifted(from, uniform(0.3f, 3));
        // The field ends at 128, so clamping the end to 120 keeps the whole ray over ground.
        const Vec3 end = lifted(glm::clamp(to, Vec2(-120), Vec2(120)), uniform(0.3f, 3));
        const float length = Distance(start, end);
        std::optional<float> under;
        float lowest = 1e9f;
        for (float along = 0; along <= length && !under; along += Step) {
            const Vec3 point = Lerp(start, end, along / length);
            const float clearance = point.y - terrain.HeightAt(point);
            lowest = std::min(lowest, clearance);
            if (clearance < -Clear)
                under = along;
        }
        const auto hit = physics.CastLine(start, end);
        if (under) {
            ASSERT_TRUE(hit) << "ray " << ray << " passes under the ground at " << *under;
            // The bound is one-sided: a ray may touch ground before a sample is clearly under it.
            // With the first such sample at 12.3, any hit up to 12.4 passes, and the next check
            // ties that hit to the surface.
            EXPECT_LE(hit->distance, *under + Step) << "ray " << ray;
            EXPECT_NEAR(hit->point.y, terrain.HeightAt(hit->point), Clear) << "ray " << ray;
            ++met;
        } else if (lowest > Clear) {
            EXPECT_FALSE(hit) << "ray " << ray << " clears the ground by " << lowest;
            ++missed;
        }
    }
    // Without these counts the loop could pass while nearly all rays fell into one group or went
    // unjudged.
    EXPECT_GT(met, 40);
    EXPECT_GT(missed, 40);
}

TEST_F(TerrainTest, FarGroundIsDrawnInFewCallsAndNearGroundFine) {
    Build(R"(
Terrain:
  Size: [900, 900]
  Rules: {Relief: {Height: 8, Scale: 100}, Paint: {Grass: "#00ff00", Dry: "#00ff00", RockSlope: 90}}
)");
    // The camera starts just inside the field's edge at -450. The far plane of 10000 also serves
    // the second view, which is about 4240 from the middle of the field.
    Camera& camera = Build<Camera>("{position: [0, 30, -440], rotation: [10, 0, 0], Camera: {Far: 10000}}");
    const Renderer& renderer = OffscreenRenderer(GetWorld());
    RunFrames();
    const auto near = TakeScreenshot(GetWorld());
    // Kept as a copy, since the second screenshot is compared with these numbers after the
    // renderer has drawn again.
    const DrawStats nearStats = renderer.Stats();
    EXPECT_LT(nearStats.drawCalls, 40);
    // Triangles that share nothing need three vertices each. For 1000 triangles the limit is 1500
    // instead of 3000.
    EXPECT_LT(nearStats.vertices, nearStats.triangles * 3 / 2) << "neighbouring faces share their corners";
    EXPECT_GT(near->Pixel(near->Width() / 2, near->Height() - 1).g, 100) << "the ground is painted";

    camera.GetTransform().SetPosition({0, 3000, -3000});
    camera.GetTransform().SetRotation(FromEuler({45, 0, 0}));
    TakeScreenshot(GetWorld());
    EXPECT_LT(renderer.Stats().drawCalls, 3);
    EXPECT_LT(renderer.Stats().triangles, nearStats.triangles);
}

TEST_F(TerrainTest, ScatteredCopiesKeepClearOfRoadsClearingsAndEachOther) {
    const std::string land = R"(
- name: Land
  Terrain:
    Size: [200, 200]
    Rules: {Shapes: [{Kind: Road, Points: [[-100, 0], [100, 0]], Width: 10}]}
- name: Stones
  Scatter:
    Seed: 4
    Size: [180, 180]
    Count: 120
    Spacing: 6
    RoadClearance: 4
    Clearings: [{At: [50, 50], Radius: 20}]
    Items: [{Template: Stone}]
- {name: Stone, active: false}
)";
    Build(land);
    std::vector<Vec3> places;
    for (const SceneObject* stone : GetWorld().FindByName("Stones")->Children())
        places.push_back(stone->GetTransform().Position());
    // No frame has run since the build, so the copies must exist by now. Spacing and clearings may
    // leave fewer than the 120 asked for, but too few would make the checks below mean little.
    ASSERT_GT(places.size(), 60u);
    for (size_t index = 0; index < places.size(); ++index) {
        // Half the road's width of 10 plus the clearance of 4 gives 9, less a little for rounding.
        EXPECT_GE(std::abs(places[index].z), 5 + 4 - 0.01f) << "off the road and its verge";
        EXPECT_GE(glm::distance(Vec2(places[index].x, places[index].z), Vec2(50, 50)), 20);
        for (size_t other = index + 1; other < places.size(); ++other)
            EXPECT_GE(glm::distance(places[index], places[other]), 5.9f);
    }
}

TEST(TerrainRaysTest, GiveTheHitThatBulletsOwnTestGivesToTheBit) {
    // A field like a shipped one: spacing 4, rolling by several metres, with sharp steps that rays graze.
    constexpr int Columns = 97;
    constexpr int Rows = 81;
    constexpr float Spacing = 4;
    std::mt19937 random(11);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    // Bullet's shape keeps a pointer to these heights and does not copy them, so the vector must
    // outlive the shape and must not be resized.
    std::vector<float> heights(Columns * Rows);
    for (int z = 0; z < Rows; ++z)
        for (int x = 0; x < Columns; ++x)
            heights[z * Columns + x] =
                4 * std::sin(x * 0.21f) * std::cos(z * 0.17f) + (x % 13 == 0 ? 2.5f : 0) + uniform(-0.3f, 0.3f);
    const auto [low, high] = std::ranges::minmax(heights);
    btHeightfieldTerrainShape shape(Columns, Rows, heights.data(), low, high, 1, false);
    shape.setLocalScaling({Spacing, 1, Spacing});
    const TerrainRays rays(shape, Columns, Rows);
    btCollisionObject object;
    object.setCollisionShape(&shape);
    // Bullet centres a height field halfway between its lowest and highest value. Raising it by
    // that middle makes world heights equal the stored ones, which lets `groundAt` return them
    // unchanged.
    const btTransform pose(btMatrix3x3::getIdentity(), btVector3(7, (low + high) / 2, -5));
    object.setWorldTransform(pose);
    // Gives the height of the nearest grid point, not the surface between points, so a start may
    // lie slightly underground. At x = 7 the column is 48, at x = 11 it is 49; places off the
    // field take the edge value.
    const auto groundAt = [&](float x, float z) {
        const int column =
            std::clamp(static_cast<int>(std::lround((x - 7) / Spacing + (Columns - 1) / 2.0f)), 0, Columns - 1);
        const int row = std::clamp(static_cast<int>(std::lround((z + 5) / Spacing + (Rows - 1) / 2.0f)), 0, Rows - 1);
        return heights[row * Columns + column];
    };

    int hits = 0;
    int misses = 0;
    for (int ray = 0; ray < 60000; ++ray) {
        // Mostly sight lines from one vehicle's foot to another's; a few steep ones, some leaving the field, and
        // short ones down from a wheel and along grid lines.
        const float reach = ray % 10 == 0 ? 260 : 200;
        btVector3 from(uniform(-reach, reach), 0, uniform(-reach * 0.8f, reach * 0.8f));
        // Moves the start onto a grid line, where neighbouring triangles meet: 12.5 becomes 11.
        if (ray % 17 == 0)
            from.setX(7 + Spacing * std::round((from.x() - 7) / Spacing));
        const float length = ray % 5 == 0 ? 2 : 150;
        btVector3 to = from + btVector3(uniform(-length, length), 0, uniform(-length, length));
        // Multiples of 22 keep x and run along z, the other multiples of 11 keep z. Ray 374, also
        // a multiple of 17, therefore runs exactly along a grid line.
        if (ray % 11 == 0)
            to.setX(ray % 22 == 0 ? from.x() : to.x()), to.setZ(ray % 22 == 0 ? to.z() : from.z());
        // This comes last so that it overrides the choices above and leaves a vertical ray.
        if (ray % 13 == 0)
            to = from;
        const btVector3 start(from.x(), groundAt(from.x(), from.z()) + uniform(-0.5f, 3), from.z());
        const btVector3 end(to.x(), ray % 7 == 0 ? uniform(-20, 20) : groundAt(to.x(), to.z()) + uniform(-0.5f, 3),
                            to.z());
        btCollisionWorld::ClosestRayResultCallback bullet(start, end);
        const btTransform unturned(btMatrix3x3::getIdentity(), start);
        btCollisionWorld::rayTestSingle(unturned, btTransform(btMatrix3x3::getIdentity(), end), &object, &shape, pose,
                                        bullet);
        btCollisionWorld::ClosestRayResultCallback ours(start, end);
        rays.Cast(pose, object, start, end, ours);
        ASSERT_EQ(ours.hasHit(), bullet.hasHit()) << "ray " << ray;
        if (!bullet.hasHit()) {
            ++misses;
            continue;
        }
        ++hits;
        // Compared exactly and not within a tolerance, as the two must agree to the last bit.
        ASSERT_EQ(ours.m_closestHitFraction, bullet.m_closestHitFraction) << "ray " << ray;
        ASSERT_EQ(ours.m_hitNormalWorld, bullet.m_hitNormalWorld) << "ray " << ray;
    }
    EXPECT_GT(hits, 2000);
    EXPECT_GT(misses, 2000);
}
