/*
 * Builds small scenes from inline descriptions and checks four effect classes through their public
 * calls. The vehicle's effects are played by type but kept as handlers under numeric ids, so the
 * first test looks at both sides. The wave test reads back the material that the component writes
 * to, and the last one counts a death's callback and steps a timer frame by frame.
 */
#include "combat/damage/Death.h"
#include "combat/damage/TimedDestroyer.h"
#include "combat/effects/CarEffects.h"
#include "combat/effects/EffectHandler.h"
#include "combat/effects/WaveFx.h"
#include "engine/render/Material.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::Effects::Impl;

using EffectsTest = WorldTest;

TEST_F(EffectsTest, AVehiclesExhaustsPlayUnderTheirOwnIdsAndAreAskedThere) {
    Build(
        R"({name: Car, CarEffects: {_collisionHit: Hit:EffectHandler, _exhaustSmokes: [Left:EffectHandler, Right:EffectHandler]},
              children: [{name: Hit, EffectHandler: {_effectGO: ../Spark}}, {name: Spark, from: Effects/BulletHit, Effect: {}},
                         {name: Left, EffectHandler: {_effectGO: ../SmokeL}}, {name: SmokeL, from: Effects/Exhaust, Effect: {}},
                         {name: Right, EffectHandler: {_effectGO: ../SmokeR}}, {name: SmokeR, from: Effects/Exhaust, Effect: {}}]})");
    auto& car = *GetWorld().Find<CarEffects>();
    EXPECT_EQ(car.Collection()->Count(), 3);
    EXPECT_FALSE(car.IsPlaying(CarEffects::EffectType::ExhaustSmoke));
    // One call by type starts both exhausts. They hold the consecutive ids 13 and 14, one for each
    // entry of the list, which is why the alive count is two while the collision hit stays idle.
    car.Play(CarEffects::EffectType::ExhaustSmoke);
    EXPECT_TRUE(car.EffectsHandler::IsPlaying(13));
    EXPECT_TRUE(car.EffectsHandler::IsPlaying(14));
    EXPECT_TRUE(car.IsPlaying(CarEffects::EffectType::ExhaustSmoke));
    EXPECT_EQ(car.GetCountAlive(CarEffects::EffectType::ExhaustSmoke), 2);
    EXPECT_FALSE(car.IsPlaying(CarEffects::EffectType::CollisionHit));

    // An id that is taken keeps its first handler.
    car.Add(13, car._collisionHit);
    car.Stop(CarEffects::EffectType::ExhaustSmoke);
    EXPECT_FALSE(car.EffectsHandler::IsPlaying(13));
}

TEST_F(EffectsTest, AWaveBackgroundResetsAtOnceAndKeepsItsColourWhileItsWavesAreOut) {
    const std::unique_ptr<Material> material = Material::Make(Shader::Wave);
    auto& wave = Build<Taldorin::ShaderFx::WaveFx>("{WaveFx: {}}");
    wave.WaveMaterial = material.get();
    wave.Reset();
    wave.SetColor({1, 0.5f, 0});
    EXPECT_EQ(material->GetVector("_wave_Settings"), Vec4(0)) << "the waves are out";
    wave.SetAlpha(1);
    EXPECT_EQ(material->GetVector("_wave_Settings"), Vec4(1, 0.5f, 0, 0));
    wave.TweenScale(0.2f, 1);
    wave.Fade(1, 100);
    RunSeconds(0.5);
    // The reset comes half a second into a one second tween, so both the scale and the fade are
    // still under way. The further second gives either of them time to write again if the reset
    // had left it running.
    wave.Reset();
    RunSeconds(1);
    EXPECT_EQ(material->GetFloat("_scale"), 0);
    EXPECT_EQ(material->GetColor("_Color"), Color(0, 0, 0, 1));
    EXPECT_EQ(material->GetFloat("_timeSpeed"), 15);
}

TEST_F(EffectsTest, ADeathReportsItsEndOnceAndATimerWaitsPastItsDeadline) {
    Death& death = Build<Death>("{Death: {}}");
    int completions = 0;
    death.DoDeath(Action(nullptr, [&] { ++completions; }));
    death.Complete();
    EXPECT_EQ(completions, 1);

    const Ref<TimedDestroyer> timer = Build<TimedDestroyer>("{TimedDestroyer: {Deadline: 0.5}}");
    // At sixty frames a second 29 frames are 0.483 seconds, just short of the 0.5 deadline, and
    // three more make 0.533, just past it.
    RunFrames(29);
    EXPECT_TRUE(timer);
    RunFrames(3);
    EXPECT_FALSE(timer);
}
