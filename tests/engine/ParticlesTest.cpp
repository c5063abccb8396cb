/*
 * Runs particle emitters in a world and checks what is in the air after a given time. The tests
 * look at the clouds held by the world's Particles and not at the emitters, because particles can
 * outlive the emitter that made them. Expected counts follow from rate, delay and lifetime. The
 * last test plays the shipped effects to see that each one emits.
 */
#include "engine/particles/Particles.h"
#include "engine/content/Library.h"
#include "engine/particles/ParticleEmitter.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class ParticlesTest : public WorldTest {
protected:
    // A cloud may still hold particles whose life is over, so their age is compared with it first.
    // The position is computed from the age and lies in the cloud's own coordinates; the matrix
    // passed along is not applied.
    std::vector<Vec3> Airborne() {
        std::vector<Vec3> positions;
        GetWorld().Get<Particles>().ForEachCloud([&](const ParticleCloud& cloud, const Mat4&, Color) {
            for (const Particle& particle : cloud.particles)
                if (cloud.time - particle.born < particle.life)
                    positions.push_back(particle.PositionAt(cloud.time - particle.born));
        });
        return positions;
    }
};

// Keeps one name for each call, so a particle reported twice would show as an extra entry.
struct HitCounter : Component, ParticleHitListener {
    std::vector<std::string> names;
    Vec3 lastPoint;

    void OnParticleHit(SceneObject& other, Vec3 point) override {
        names.push_back(other.Name());
        lastPoint = point;
    }
};

}

TEST_F(ParticlesTest, ARunLastsUntilItsChildrensParticlesAreGoneWithoutTouchingTheGamesRandomSource) {
    // A copy of the world's random source, which goes on by itself. If both give the same next
    // number at the end, the emitters have drawn nothing from the original.
    Random untouched = GetWorld().GetRandom();
    const Ref<ParticleEmitter> emitter = Build<ParticleEmitter>(R"(
        ParticleEmitter: {WhenDone: Destroy, Streams: {Burst: 3, Life: 0.5}}
        children: [{ParticleEmitter: {Streams: {Burst: 2, Delay: 0.3, Life: 1}}}])");
    emitter->GetTransform().SetPosition({7, 0, 0});

    RunSeconds(0.2);
    // At 0.2 the child's delay of 0.3 has not passed, so only the parent's three are out. They
    // have no speed and stay where the emitter was moved before the first frame.
    EXPECT_THAT(Airborne(), testing::AllOf(testing::SizeIs(3), testing::Each(Vec3(7, 0, 0))));
    EXPECT_TRUE(emitter->IsPlaying());
    RunSeconds(0.8);
    // At 1.0 the parent's three, with a life of 0.5, are gone. The child's two were born at 0.3
    // and last until 1.3.
    EXPECT_EQ(Airborne().size(), 2u);
    EXPECT_TRUE(emitter->IsStopped());
    EXPECT_TRUE(emitter->IsAlive());
    RunSeconds(0.4);
    // At 1.4 the last particle has died, so the emitter destroyed itself and the Ref turns false.
    EXPECT_FALSE(emitter);
    EXPECT_EQ(GetWorld().GetRandom().Next(), untouched.Next());
}

TEST_F(ParticlesTest, PauseFreezesAndStopLetsTheRestFlyOn) {
    auto& emitter = Build<ParticleEmitter>("{ParticleEmitter: {Loop: true, Streams: {Rate: 30, Life: 1, Speed: 2}}}");
    RunSeconds(2);
    const std::vector<Vec3> before = Airborne();
    // A rate of 30 with a life of 1 second settles at 30 in the air.
    EXPECT_NEAR(before.size(), 30, 1);

    emitter.Pause();
    RunSeconds(2);
    EXPECT_EQ(Airborne(), before);
    EXPECT_FALSE(emitter.IsPlaying() || emitter.IsStopped());

    // Ends the pause before stopping, so the particles fly on while no new ones are added.
    emitter.Play();
    emitter.Stop();
    RunSeconds(0.5);
    // Half a second is half a life, so about half of the 30 are left.
    EXPECT_NEAR(Airborne().size(), 15, 1);
    EXPECT_FALSE(emitter.IsPlaying());
    // The emitter counts as stopped only once the rest have died, at most another 0.5 seconds
    // later.
    EXPECT_TRUE(RunUntil([&] { return emitter.IsStopped(); }, 0.6));
}

TEST_F(ParticlesTest, ATrailIsEvenSkipsJumpsAndOutlivesItsEmitter) {
    SceneObject& shell = Build("{ParticleEmitter: {Loop: true, Streams: {RatePerMetre: 0.5}}}");
    // Half a particle a metre is one every 2 metres. Moves to 3 and 6 give particles at 2, 4 and
    // 6, so the metre left over at 3 has to carry on into the next frame. The leap to 500 is a
    // jump and leaves none.
    for (const float z : {0, 3, 6, 500}) {
        shell.GetTransform().SetPosition({0, 0, z});
        RunFrames();
    }
    shell.Destroy();
    RunFrames(2);
    EXPECT_THAT(Airborne(), testing::ElementsAre(IsNear(Vec3(0, 0, 2), 1e-4f), IsNear(Vec3(0, 0, 4), 1e-4f),
                                                 IsNear(Vec3(0, 0, 6), 1e-4f)));
    RunSeconds(1);
    EXPECT_THAT(Airborne(), testing::IsEmpty());
}

TEST_F(ParticlesTest, CollidersStopParticlesAndTheListenerHearsOfEachOnce) {
    GetWorld().Types().Add<HitCounter>();
    // The particles pass the Friend, whose layer does not stop them, and end at the near face of
    // the Wall, 20 - 0.5 = 19.5. At speed 200 they would reach the box behind it well within the
    // run.
    auto& counter = Build<HitCounter>(R"(
        - {HitCounter: {}, ParticleEmitter: {Streams: {Burst: 2, Speed: 200, StoppedBy: Default}}}
        - {name: Friend, layer: Ally, position: [0, 0, 10], BoxCollider: {}}
        - {name: Wall, position: [0, 0, 20], BoxCollider: {}}
        - {name: Behind, position: [0, 0, 30], BoxCollider: {}})");
    RunSeconds(0.5);
    EXPECT_THAT(counter.names, testing::ElementsAre("Wall", "Wall"));
    EXPECT_THAT(counter.lastPoint, IsNear(Vec3(0, 0, 19.5f), 0.05f));
}

TEST_F(ParticlesTest, EveryShippedEffectShowsSomething) {
    Library& library = GetWorld().GetLibrary();
    for (const Node& entry : library.Document("templates/Effects.yaml").Items()) {
        SceneObject& effect = GetWorld().Spawn(*library.FindTemplate("Effects/" + entry["name"].Text()));
        const Ref<ParticleEmitter> emitter = effect.Find<ParticleEmitter>();
        emitter->Play();
        // The move before each check gives effects that emit by distance some distance to cover;
        // standing still they would show nothing. The comma then yields whether the cloud is
        // alive.
        EXPECT_TRUE(
            RunUntil([&] { return effect.GetTransform().MoveLocal(Axis::Forward), emitter->Cloud().IsAlive(); }, 1))
            << effect.Name();
    }
}
