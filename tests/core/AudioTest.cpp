/*
 * Runs the audio service inside a test world and checks it from outside. A test usually gets the
 * manager through a helper that also runs frames, acts on it, and then reads the result in up to
 * three places: the manager's own values, the decibels exposed by the master mixer, and the voices
 * that the engine is playing. Saved volumes pass through the preferences, which outlive a restart
 * of the world. The later tests reach the same service through components built from YAML: sounds
 * that start when their object is enabled, and a settings screen with sliders.
 */
#include "engine/audio/Audio.h"
#include "core/audio/AudioManager.h"
#include "core/audio/PlaySoundOnEnable.h"
#include "core/audio/ui/AudioSettingsUI.h"
#include "engine/content/Library.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Slider.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::Audio;

namespace {

class AudioTest : public WorldTest {
protected:
    // Instance() comes before RunFrames() so that the service exists while the frames run and has
    // them behind it before a test looks at it.
    AudioManager& Manager() {
        AudioManager& manager = AudioManager::Instance();
        RunFrames();
        return manager;
    }

    // Reads the mixer itself rather than the manager, so a volume that is stored but not passed on
    // shows up. The name is that of the exposed parameter, such as "FX" or "Music".
    float MixerDecibels(const std::string& name) {
        return GetWorld().GetLibrary().FindAsset<AudioMixer>("Mixer/Master")->GetExposedDecibels(name).value();
    }

    /// The clips that play, by path, with "loop" after those that loop.
    std::vector<std::string> Playing() {
        // Keeps the order of the engine's voice list. Tests rely on this when they take back() as
        // the sound started last.
        std::vector<std::string> playing;
        for (const Voice& voice : GetWorld().Get<Audio>().Voices())
            playing.push_back(voice.clip->Path() + (voice.Loops() ? " loop" : ""));
        return playing;
    }

    Preferences& Prefs() { return GetWorld().Get<Preferences>(); }
};

TEST_F(AudioTest, VolumesAreClampedAndReachTheMixerAsDecibels) {
    AudioManager& audio = Manager();
    // The expected decibels fit -80 * (1 - v)^4 with v clamped to 0..1. For 0.5 that is -80 *
    // 0.0625 = -5, and for 0.1 it is -80 * 0.6561 = -52.488. The inputs 1.7 and -2 land on the two
    // ends, 0 and -80.
    const std::pair<float, float> cases[] = {{1.7f, 0},  {1, 0},           {0.75f, -0.3125f},
                                             {0.5f, -5}, {0.1f, -52.488f}, {-2, -80}};
    for (const auto& [volume, decibels] : cases) {
        audio.SetVolume(SoundType::FX, volume);
        EXPECT_FLOAT_EQ(audio.GetVolume(SoundType::FX), std::clamp(volume, 0.0f, 1.0f));
        EXPECT_NEAR(MixerDecibels("FX"), decibels, 1e-3f) << volume;
    }
    // Only FX was changed above, so the music parameter must still be at full level.
    EXPECT_FLOAT_EQ(MixerDecibels("Music"), 0);

    // The first entry is the one for music. With it gone, SetVolume must not add a new entry, so
    // the size stays at 3, and GetVolume falls back to 1 instead of the 0.2 just passed.
    audio.AudioVolumes.erase(audio.AudioVolumes.begin());
    audio.SetVolume(SoundType::Music, 0.2f);
    EXPECT_EQ(audio.AudioVolumes.size(), 3u);
    EXPECT_FLOAT_EQ(audio.GetVolume(SoundType::Music), 1);
}

TEST_F(AudioTest, BattlesFindTheServiceByItsTagAndPlayTheHitMarkerOnIt) {
    // Called only to bring the service into being; the rest of the test finds it by tag, without
    // the manager's type.
    Manager();
    const Ref<SceneObject> found = GetWorld().FindByTag("AudioManager");
    ASSERT_TRUE(found);
    AudioSource& marker = *found->Find<AudioSource>();
    // Plays the source directly, not through the manager, so the clip and the output group must
    // already be set on the object.
    marker.Play();
    EXPECT_THAT(Playing(), testing::ElementsAre("ui/hit_marker"));
    EXPECT_EQ(marker.Output, GetWorld().GetLibrary().FindAsset<AudioGroup>("Mixer/UI"));
}

TEST_F(AudioTest, VolumesSurviveARestartInTheirSavedForm) {
    AudioManager& audio = Manager();
    audio.SetVolume(SoundType::Music, 0.5f);
    audio.SetMasterVolume(0.8f);
    audio.Save();
    std::string saved = Prefs().GetString("AudioVolumes");
    // Strips line breaks and blanks so that the check does not depend on indentation. This is also
    // why the header below reads "<?xmlversion" as one word.
    std::erase_if(saved, [](char letter) { return letter == '\n' || letter == ' '; });
    EXPECT_THAT(saved, testing::HasSubstr("<AudioVolume><Name>Music</Name><Volume>0.5</Volume></AudioVolume>"
                                          "<AudioVolume><Name>FX</Name><Volume>1</Volume></AudioVolume>"));
    // The root element is left unclosed in the expected text, so attributes may follow its name.
    EXPECT_THAT(saved, testing::StartsWith("<?xmlversion=\"1.0\"?><ArrayOfAudioVolume"));

    // The manager is fetched again after the restart, and the reference taken before it is not
    // used any more.
    Restart();
    AudioManager& again = Manager();
    EXPECT_FLOAT_EQ(again.GetVolume(SoundType::Music), 0.5f);
    EXPECT_FLOAT_EQ(again.GetMasterVolume(), 0.8f);
    // The master volume reaches the audio engine as a plain factor, while the music volume of 0.5
    // reaches the mixer as -5 dB.
    EXPECT_FLOAT_EQ(GetWorld().Get<Audio>().MasterVolume, 0.8f);
    EXPECT_FLOAT_EQ(MixerDecibels("Music"), -5);
}

TEST_F(AudioTest, ACopyInALaterSceneStandsDownAndLeavesTheMixerAlone) {
    AudioManager& audio = Manager();
    audio.SetVolume(SoundType::Music, 0.5f);
    // The scene brings its own object from the same template, which makes a second manager while
    // the first is still alive.
    AddContent("scenes/Menu.yaml", "- {name: Sound, from: Singleton/AudioManager}");
    LoadScene("Menu");
    EXPECT_EQ(&AudioManager::Instance(), &audio);
    EXPECT_EQ(GetWorld().FindAll<AudioManager>().size(), 1u);
    // A copy that applied default volumes would put the music back to 0 dB, so -5 shows that it
    // did not touch the mixer.
    EXPECT_FLOAT_EQ(MixerDecibels("Music"), -5);
}

TEST_F(AudioTest, DamagedVolumesGiveTheDefaultsAndAnEmptyListSavesOnlyTheMaster) {
    // The XML breaks off inside a name. It is stored before the service is first asked for, so
    // this is the text that the service finds when it loads.
    Prefs().SetString("AudioVolumes", "<ArrayOfAudioVolume><AudioVolume><Name>Music");
    AudioManager& audio = Manager();
    ASSERT_EQ(audio.AudioVolumes.size(), 4u);
    EXPECT_EQ(audio.AudioVolumes[3].Name, "Voice");

    // The damaged entry is removed first; otherwise the last check could not tell a skipped write
    // from the old text.
    Prefs().Delete("AudioVolumes");
    audio.AudioVolumes.clear();
    audio.Save();
    EXPECT_TRUE(Prefs().HasKey("MasterVolumes"));
    EXPECT_FALSE(Prefs().HasKey("AudioVolumes"));
}

TEST_F(AudioTest, MusicGoesOnForTheSameClipAndStartsAgainAfterAStop) {
    AudioManager& audio = Manager();
    const auto menu = GetWorld().GetLibrary().FindAsset<AudioClip>("music/menu");
    audio.PlayMusic(menu, 0.6f);
    RunSeconds(1);
    // Asking for the clip that is already playing changes nothing, not even the volume: it stays
    // at 0.6, and the position stays near one second instead of going back to 0.
    audio.PlayMusic(menu, 0.2f);
    AudioSource& music = audio.GetAudioSources(SoundType::Music);
    EXPECT_FLOAT_EQ(music.Volume, 0.6f);
    EXPECT_NEAR(GetWorld().Get<Audio>().Voices()[0].position, 1, 0.05f);

    audio.StopMusic();
    EXPECT_THAT(Playing(), testing::IsEmpty());
    // After a stop the same clip counts as new, so it starts again and takes the volume of 0.2
    // this time.
    audio.PlayMusic(menu, 0.2f);
    EXPECT_THAT(Playing(), testing::ElementsAre("music/menu loop"));
    EXPECT_FLOAT_EQ(music.Volume, 0.2f);

    // The text overload takes a short id; "victory" ends up as the clip music/victory, looping
    // like one passed directly.
    audio.PlayMusic("victory");
    EXPECT_THAT(Playing(), testing::ElementsAre("music/victory loop"));
    EXPECT_EQ(music.Output, GetWorld().GetLibrary().FindAsset<AudioGroup>("Mixer/Music"));
}

TEST_F(AudioTest, SoundsByIdPickEachAlternativeAndUnknownIdsPlayNothing) {
    AudioManager& audio = Manager();
    std::set<std::string> heard;
    // Forty plays make a missed alternative very unlikely: with even picks among three, a given
    // one is left out with a chance of (2/3)^40, about 1 in 11 million. The set drops repeats and
    // sorts the paths for the comparison.
    for (int play = 0; play < 40; ++play) {
        audio.PlayOneShot("cannon", SoundType::FX);
        heard.insert(Playing().back());
    }
    EXPECT_THAT(heard, testing::ElementsAre("guns/cannon_1", "guns/cannon_2", "guns/cannon_3"));

    // With false the music is stopped too, so the list is empty before the calls that must play
    // nothing.
    audio.StopAllSounds(false);
    // The id exists for FX but not for UI, so ids are looked up within their sound type. The calls
    // after it cover an unknown id, an empty list and a null clip.
    audio.PlayOneShot("cannon", SoundType::UI);
    audio.PlayOneShot("no such sound", SoundType::FX);
    audio.PlayRandomOneShot({}, 1, SoundType::FX);
    audio.PlayOneShot(nullptr, 1, SoundType::FX, 2);
    EXPECT_THAT(Playing(), testing::IsEmpty());
    // The call with the null clip passed 2 as its last argument, and the channel's pitch must
    // still be 1 after it.
    EXPECT_FLOAT_EQ(audio.GetAudioSources(SoundType::FX).Pitch, 1);
}

TEST_F(AudioTest, StopAllSoundsCanSpareTheMusicButNoOtherSource) {
    AudioManager& audio = Manager();
    // This source belongs to an ordinary object, not to the manager, yet StopAllSounds has to
    // reach it as well.
    AudioSource& engine = Build<AudioSource>("{name: Tank, AudioSource: {Clip: engines/tank, Loop: true}}");
    engine.Play();
    audio.PlayMusic("menu");
    audio.PlayOneShot("click", SoundType::UI);
    audio.StopAllSounds(true);
    EXPECT_THAT(Playing(), testing::ElementsAre("music/menu loop"));
}

TEST_F(AudioTest, ASceneChangeTakesTheChannelsAndTheNextSoundMakesThemAgain) {
    AudioManager& audio = Manager();
    AddContent("scenes/Yard.yaml", "- {name: Ground}");
    audio.PlayOneShot("click", SoundType::FX);
    // The Ref does not keep its target alive: it turns false once the scene change has destroyed
    // the channel.
    const Ref<AudioSource> before = audio.GetAudioSources(SoundType::FX);
    GetWorld().GetScenes().Load("Yard", LoadMode::Single);
    // Loading takes several frames, so the test waits until the scenes are idle before it looks at
    // the old channel.
    ASSERT_TRUE(RunUntil([&] { return !GetWorld().GetScenes().IsBusy(); }));
    EXPECT_FALSE(before);

    // The channel is gone at this point, so the call has to create FX_Audio again before it can
    // play.
    audio.PlayOneShot("cannon", SoundType::FX);
    EXPECT_TRUE(GetWorld().FindByName("FX_Audio"));
    EXPECT_EQ(Playing().size(), 1u);
}

TEST_F(AudioTest, TheMixerIsHeard) {
    AudioManager& audio = Manager();
    // Needs the machine's real output. Where recording cannot start, the test is skipped rather
    // than failed.
    if (!GetWorld().Get<Audio>().StartRecording())
        GTEST_SKIP() << "no loopback device";
    // A stopped sound fades out over the next few samples.
    const auto stop = [&] {
        // The frames let the fade run out, and the recording is then taken and dropped, so the
        // tail of one sound does not count in the next measurement.
        audio.StopAllSounds(false);
        RunFrames(2);
        GetWorld().Get<Audio>().TakeRecording();
    };
    // Gives the highest absolute sample of the next ten frames. Taking the recording also empties
    // it for the following call.
    const auto loudest = [&] {
        RunFrames(10);
        float peak = 0;
        for (const float sample : GetWorld().Get<Audio>().TakeRecording())
            peak = std::max(peak, std::abs(sample));
        return peak;
    };
    audio.PlayOneShot("alarm", SoundType::UI);
    const float full = loudest();
    // Shows that the clip is audible at all, since the ratio below is measured against this peak.
    EXPECT_GT(full, 0.05f);
    stop();

    audio.SetVolume(SoundType::UI, 0.5f);
    audio.PlayOneShot("alarm", SoundType::UI);
    // A volume of 0.5 is -5 dB, and 10^(-5/20) is about 0.562. Comparing with the full peak keeps
    // the clip's own level out of the result.
    EXPECT_NEAR(loudest() / full, std::pow(10.0f, -5.0f / 20), 0.05f);
    stop();

    audio.SetVolume(SoundType::UI, 0);
    audio.PlayOneShot("alarm", SoundType::UI);

    // As a plain gain, -80 dB would still let through 0.0001 of the signal; the test asks for
    // exact silence.
    EXPECT_EQ(loudest(), 0);
}

TEST_F(AudioTest, SoundOnEnableWalksItsClipsAndCanSwitchItsObjectOff) {
    // Building the object enables it once and uses up hits/armour_1, which is why the list heard
    // below begins with the second clip and wraps round after the third.
    auto& sound = Build<PlaySoundOnEnable>(R"({name: Hit, AudioSource: {},
        PlaySoundOnEnable: {AudioClips: [hits/armour_1, hits/armour_2, hits/ground]}})");
    std::vector<std::string> heard;
    for (int enable = 0; enable < 4; ++enable) {
        // Switching off first is needed because the sound belongs to the change from inactive to
        // active.
        sound.GetOwner().SetActive(false);
        sound.GetOwner().SetActive(true);
        heard.push_back(Playing().back());
    }
    EXPECT_THAT(heard, testing::ElementsAre("hits/armour_2", "hits/ground", "hits/armour_1", "hits/armour_2"));
    // The YAML leaves the source empty, so the component has supplied the FX group itself.
    EXPECT_EQ(sound.GetOwner().Find<AudioSource>()->Output, GetWorld().GetLibrary().FindAsset<AudioGroup>("Mixer/FX"));

    auto& once = Build<PlaySoundOnEnable>(R"({name: Blast, AudioSource: {},
        PlaySoundOnEnable: {PlayType: Random, DisableOnComplete: true, AudioClips: [explosions/small]}})");
    const float length = GetWorld().GetLibrary().FindAsset<AudioClip>("explosions/small")->Length();
    // Looks 0.05 seconds before and then 0.05 seconds after the end of the clip, so the object
    // must stay active until the sound is over and go off soon after.
    RunSeconds(length - 0.05);
    EXPECT_TRUE(once.GetOwner().IsActive());
    RunSeconds(0.1);
    EXPECT_FALSE(once.GetOwner().IsActive());
}

TEST_F(AudioTest, ADelayedSoundWaitsForGameTime) {
    auto& sound = Build<PlaySoundOnEnable>(R"({name: Late, AudioSource: {},
        PlaySoundOnEnable: {Delay: 0.5, RandomPitch: {Enable: true, Min: 1.5, Max: 1.6}, AudioClips: [ui/alarm]}})");
    // With the clock's scale at 0 a full second passes without game time, so the delay of 0.5 must
    // not run out. It does so in the 0.55 seconds after the scale is back at 1.
    GetWorld().GetClock().SetScale(0);
    RunSeconds(1);
    EXPECT_THAT(Playing(), testing::IsEmpty());
    GetWorld().GetClock().SetScale(1);
    RunSeconds(0.55);
    EXPECT_THAT(Playing(), testing::ElementsAre("ui/alarm"));
    EXPECT_THAT(sound.GetOwner().Find<AudioSource>()->Pitch, testing::AllOf(testing::Ge(1.5f), testing::Le(1.6f)));
}

TEST_F(AudioTest, TheVolumeScreenSetsListensOnceAndSavesOnClosing) {
    AudioManager& audio = Manager();
    audio.SetVolume(SoundType::FX, 0.3f);
    // The sliders are children of the screen and are named in AudioSliders, so they are tied to
    // their sound types by object name.
    auto& screen = Build<UI::AudioSettingsUI>(
        R"({name: Volumes, children: [{name: Music, Slider: {}}, {name: Effects, Slider: {}}],
        AudioSettingsUI: {AudioSliders: [{SoundType: Music, Slider: Music},
                                          {SoundType: FX, Slider: Effects, AudioClip: ui/click, AudioClipDelay: -1}]}})");
    Slider& effects = *screen.AudioSliders[1].Slider;
    // Opening the screen copies the stored volume into the slider, and the next line shows that
    // this alone saves nothing.
    EXPECT_FLOAT_EQ(effects.Value(), 0.3f);
    EXPECT_FALSE(Prefs().HasKey("MasterVolumes"));

    // Each round closes and reopens the screen. Closing saves, and reopening must not add a second
    // listener; one would show as an extra ui/click below.
    for (int opening = 0; opening < 3; ++opening) {
        screen.GetOwner().SetActive(false);
        screen.GetOwner().SetActive(true);
    }
    EXPECT_TRUE(Prefs().HasKey("MasterVolumes"));
    effects.SetValue(0.6f);
    EXPECT_THAT(Playing(), testing::ElementsAre("ui/click"));
    EXPECT_FLOAT_EQ(audio.GetVolume(SoundType::FX), 0.6f);
    // The FX slider carries the voice volume with it. The music slider further down leaves FX at
    // 0.6.
    EXPECT_FLOAT_EQ(audio.GetVolume(SoundType::Voice), 0.6f);

    screen.AudioSliders[0].Slider->SetValue(0.1f);
    EXPECT_FLOAT_EQ(audio.GetVolume(SoundType::Music), 0.1f);
    EXPECT_FLOAT_EQ(audio.GetVolume(SoundType::FX), 0.6f);
}

TEST_F(AudioTest, PreviewsPlayAtMostOncePerDelayOfGameTime) {
    Manager();
    auto& screen = Build<UI::AudioSettingsUI>(R"({name: Volumes, children: [{name: Effects, Slider: {}}],
        AudioSettingsUI: {AudioSliders: [{SoundType: FX, Slider: Effects, AudioClip: music/victory}]}})");
    Slider& effects = *screen.AudioSliders[0].Slider;
    RunSeconds(1);
    // Each step sets a different value, so each one is a change that could start a preview.
    // Counting voices works because the clip is long enough for earlier previews to be still
    // playing.
    for (int step = 0; step < 12; ++step) {
        effects.SetValue(static_cast<float>(step) / 12);
        RunFrames(1);
    }
    EXPECT_EQ(Playing().size(), 2u);

    // With game time at a standstill no further delay can run out during the steps, so twelve more
    // changes add a single preview: 2 becomes 3.
    GetWorld().GetClock().SetScale(0);
    RunSeconds(0.5);
    for (int step = 0; step < 12; ++step) {
        effects.SetValue(static_cast<float>(step) / 12);
        RunFrames(1);
    }
    EXPECT_EQ(Playing().size(), 3u);
}

}
