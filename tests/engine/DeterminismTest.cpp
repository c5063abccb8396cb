/*
 * Plays the same eight tumbling crates on a generated terrain several times and compares where
 * they end up. The seed is handed over when a world is configured, so a changed seed takes effect
 * only with Restart. The new world knows nothing of the old one, which is why Play registers its
 * component and builds the scene afresh.
 */
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

/// Throws itself about at random, so that a run depends on the random source and on the physics.
struct Tosser : Component {
    void OnFrame() override {
        if (GetClock().FrameCount() % 20 == 0)
            GetOwner().Find<Body>()->SetVelocity(GetRandom().InsideUnitSphere() * 8.0f + Vec3(0, 4, 0));
    }
};

class DeterminismTest : public WorldTest {
protected:
    // Reads whatever the field holds at that moment, so a test sets the seed first and restarts
    // afterwards.
    void Configure(Environment& environment) override { environment.seed = seed; }

    std::vector<Vec3> Play() {
        GetWorld().Types().Add<Tosser>();
        Build(R"(
- {name: Land, layer: Ground, Terrain: {Size: [100, 100], Rules: {Seed: 3, Relief: {Height: 4, Scale: 30}}}, TerrainCollider: {}}
- {name: Crate$number, position: [$index, 6, 0], repeat: 8, Body: {Mass: 40}, BoxCollider: {Size: 1}, Tosser: {}}
)");
        RunSeconds(8);
        std::vector<Vec3> places;
        GetWorld().Visit(Search::ActiveOnly, [&](SceneObject& object) {
            if (object.Name().starts_with("Crate"))
                places.push_back(object.GetTransform().Position());
            return true;
        });
        return places;
    }

    std::uint64_t seed = 7;
};

}

TEST_F(DeterminismTest, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
    const std::vector<Vec3> first = Play();
    Restart();
    const std::vector<Vec3> again = Play();
    // Without this check two empty lists would compare as equal and prove nothing.
    ASSERT_EQ(first.size(), 8u);
    // Exactly the same, not merely near.
    for (size_t index = 0; index < first.size(); ++index)
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(first[index][part], again[index][part]) << "crate " << index;

    seed = 8;
    Restart();
    // One coordinate of one crate that differs is enough here.
    EXPECT_NE(Play(), first);
}
