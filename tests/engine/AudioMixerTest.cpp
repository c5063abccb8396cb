/*
 * Checks that an exposed name of a mixer drives the gain of the group it points to, held to a
 * range, and that a group without such a name cannot be set this way.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/content/Library.h"
#include "support/WorldTest.h"

using namespace engine;

using AudioMixerTest = WorldTest;

TEST_F(AudioMixerTest, ExposedVolumesSetTheirGroupsWithinTheAudibleRange) {
    AddContent("assets/TestMixer.yaml", R"(
- {name: Loud, type: AudioGroup}
- {name: Hidden, type: AudioGroup, Decibels: -6}
- {name: Mixer, type: AudioMixer, Groups: [TestMixer/Loud, TestMixer/Hidden], Exposed: [{Name: Volume, Group: TestMixer/Loud}]}
)");
    AudioMixer& mixer = *GetWorld().GetLibrary().FindAsset<AudioMixer>("TestMixer/Mixer");
    const AudioGroup& loud = *mixer.FindGroup("Loud");

    EXPECT_TRUE(mixer.SetExposedDecibels("Volume", -20));
    // Decibels turn into gain as 10^(dB / 20), so -20 gives 0.1.
    EXPECT_FLOAT_EQ(loud.Gain(), 0.1f);
    EXPECT_TRUE(mixer.SetExposedDecibels("Volume", 12));
    // The request for 12 is held at the ceiling of 0.
    EXPECT_EQ(mixer.GetExposedDecibels("Volume"), 0);
    EXPECT_TRUE(mixer.SetExposedDecibels("Volume", -300));
    // So far down the gain is exactly 0, not merely tiny.
    EXPECT_EQ(loud.Gain(), 0);

    // The group exists but is not exposed, so the call is refused and its -6 stays.
    EXPECT_FALSE(mixer.SetExposedDecibels("Hidden", 0));
    EXPECT_EQ(mixer.GetExposedDecibels("Hidden"), std::nullopt);
    EXPECT_FLOAT_EQ(mixer.FindGroup("Hidden")->Decibels, -6);
}
