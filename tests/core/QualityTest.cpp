/*
 * Follows the graphics settings from slider to renderer and back. QualityManager applies levels to
 * the stage and keeps them as XML in the preferences; it reads them when frames run after it is
 * created, not at the moment of creation. The menu sits on top, writing levels as sliders move and
 * saving when it closes. A layer distance is a separate component that writes cull distances into
 * the camera on its object. The last test repeats the slider checks on the shipped panels.
 */
#include "core/audio/AudioManager.h"
#include "core/quality/LayerDistance.h"
#include "core/quality/QualityManager.h"
#include "core/quality/ui/QualitySettingsUI.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/controls/Slider.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::Quality;

namespace {

class QualityTest : public WorldTest {
protected:
    // The two sliders are children of the menu's object and are bound to its fields by name. Their
    // maximum of 3 matches the highest level.
    UI::QualitySettingsUI& Menu() {
        return Build<UI::QualitySettingsUI>(R"({name: Quality,
            children: [{name: Smoothing, Slider: {Max: 3}}, {name: Detail, Slider: {Max: 3}}],
            QualitySettingsUI: {AntiAliasingSilder: Smoothing, TextureQuality: Detail, ButtonSound: music/victory}})");
    }

    const Stage& GetStage() { return GetWorld().Get<Stage>(); }
    Preferences& Prefs() { return GetWorld().Get<Preferences>(); }
};

TEST_F(QualityTest, LevelsAreAppliedAsSamplesAndHalvingsAndSurviveARestart) {
    // The steps do not simply double: level 3 gives 9 samples.
    const std::pair<int, int> samples[] = {{0, 0}, {1, 2}, {2, 4}, {3, 9}};
    for (const auto& [level, count] : samples) {
        QualityManager::SetAntiAliasing(level);
        EXPECT_EQ(GetStage().AntiAliasing, count);
    }
    QualityManager::SetAntiAliasing(2);
    QualityManager::SetTextureQuality(1);
    EXPECT_EQ(GetStage().TextureLimit, 1);
    QualityManager::Save();
    std::string saved = Prefs().GetString("QualityData");
    // Stripping blanks makes the check independent of indentation. It also glues attributes to the
    // tag name, which is why the root is searched for without its closing bracket.
    std::erase_if(saved, [](char letter) { return letter == '\n' || letter == ' '; });
    EXPECT_THAT(saved, testing::HasSubstr("<AntiAliasing>2</AntiAliasing><TextureQuality>1</TextureQuality>"));
    EXPECT_THAT(saved, testing::HasSubstr("<QualityData"));

    Restart();
    // Asking for the instance creates the manager in the new run; the saved levels reach the stage
    // in the frames after it.
    QualityManager::Instance();
    RunFrames();
    EXPECT_EQ(GetStage().AntiAliasing, 4);
    EXPECT_EQ(GetStage().TextureLimit, 1);
}

TEST_F(QualityTest, DamagedLevelsAreBothZeroAndNothingIsSavedBeforeALoad) {
    QualityManager& manager = QualityManager::Instance();
    // Nothing has been loaded yet, so this save must write nothing, or it would replace the
    // player's stored levels with blanks.
    QualityManager::Save();
    EXPECT_FALSE(Prefs().HasKey("QualityData"));

    // Written before the manager's first frames, so its load meets this text. One value is no
    // number and the other is absent; both levels come out as 0 and the record still exists.
    Prefs().SetString("QualityData", "<QualityData><AntiAliasing>two</AntiAliasing></QualityData>");
    RunFrames();
    ASSERT_TRUE(manager.qualityData);
    EXPECT_EQ(QualityManager::AntiAliasing(), 0);
    EXPECT_EQ(QualityManager::TextureQuality(), 0);
}

TEST_F(QualityTest, TheMenuMirrorsTheTextureSliderListensOnceAndSavesOnClosing) {
    UI::QualitySettingsUI& menu = Menu();
    Slider& detail = *menu.TextureQuality;
    // The texture slider runs backwards: it shows 3 minus the level, so the untouched level 0
    // stands at 3.
    EXPECT_FLOAT_EQ(detail.Value(), 3);
    for (int opening = 0; opening < 3; ++opening) {
        menu.GetOwner().SetActive(false);
        menu.GetOwner().SetActive(true);
    }
    EXPECT_TRUE(Prefs().HasKey("QualityData"));

    detail.SetValue(0);
    EXPECT_EQ(QualityManager::TextureQuality(), 3);
    // One voice for one change, after several openings, proves that the menu did not add its
    // listener again each time.
    EXPECT_EQ(GetWorld().Get<Audio>().Voices().size(), 1u);
    detail.SetValue(3);
    EXPECT_EQ(QualityManager::TextureQuality(), 0);
    detail.SetValue(1);
    menu.AntiAliasingSilder->SetValue(2);
    EXPECT_EQ(GetStage().AntiAliasing, 4);

    menu.GetOwner().SetActive(false);
    menu.GetOwner().SetActive(true);
    EXPECT_FLOAT_EQ(detail.Value(), 1);
    EXPECT_FLOAT_EQ(menu.AntiAliasingSilder->Value(), 2);
    // Four slider changes made four sounds, three on detail and one on smoothing. Refilling the
    // sliders on reopening must stay silent.
    EXPECT_EQ(GetWorld().Get<Audio>().Voices().size(), 4u);
}

TEST_F(QualityTest, ALayerDistanceLimitsOnlyTheLayersItNames) {
    const Camera& one = Build<Camera>("{name: One, Camera: {}, LayerDistance: {Range: 45, Layer: Enemy}}");
    const Camera& two = Build<Camera>("{name: Two, Camera: {}, LayerDistance: {Layer: Ground, Layer2: Ally}}");
    Build("{name: Three, Camera: {}, LayerDistance: {Layer: Clouds}}");
    RunFrames();
    // Collects the layers with a distance other than 0, in rising order; 0 stands for a layer
    // without a limit of its own.
    const auto limited = [](const Camera& camera) {
        std::vector<std::pair<int, float>> found;
        for (size_t layer = 0; layer < LayerCount; ++layer)
            if (camera.LayerCullDistances[layer] != 0)
                found.emplace_back(static_cast<int>(layer), camera.LayerCullDistances[layer]);
        return found;
    };
    EXPECT_THAT(limited(one), testing::ElementsAre(std::pair(5, 45.0f)));
    // No range is given for this camera, so both of its layers get 30.
    EXPECT_THAT(limited(two), testing::ElementsAre(std::pair(3, 30.0f), std::pair(6, 30.0f)));
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("unknown layer 'Clouds'")));
}

TEST_F(QualityTest, TheShippedSettingsPanelsBindTheirSliders) {
    // The audio manager is created and given frames before the panels are built, so their sliders
    // find it running.
    Taldorin::Audio::AudioManager::Instance();
    RunFrames();
    SceneObject& screen = Build(R"({name: Screen, Canvas: {}, Box: {Anchor: Fill},
        children: [{name: Sound, from: Settings/SoundPanel}, {name: Graphics, from: Settings/QualityPanel}]})");
    const auto slider = [&](const std::string& path) { return screen.FindChild(path)->Find<Slider>(); };
    slider("Sound/Effects/Slider")->SetValue(0.25f);
    // The effects slider governs the voice volume as well.
    EXPECT_FLOAT_EQ(Taldorin::Audio::AudioManager::Instance().GetVolume(SoundType::Voice), 0.25f);
    slider("Graphics/Smoothing/Slider")->SetValue(3);
    EXPECT_EQ(GetStage().AntiAliasing, 9);
    EXPECT_FLOAT_EQ(slider("Graphics/Detail/Slider")->Value(), 3);
}

}
