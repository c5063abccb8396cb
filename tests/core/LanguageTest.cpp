/*
 * Runs the language components, the frame counter and the object disabler in a test world. A
 * scene's manager sets the static language, and the text and image components pick their content
 * from it when they are enabled or when a scene loads. That static is shared by the whole run, so
 * a test that needs a certain language loads a manager before it builds components. Components are
 * described in YAML and checked through the label or image beside them.
 */
#include "core/language/FPS2.h"
#include "core/language/GameObjectDisabler.h"
#include "core/language/LanguageImageComponent.h"
#include "core/language/LanguageManager.h"
#include "core/language/LanguageTextComponent.h"
#include "core/language/LanguageTextMeshComponent.h"
#include "engine/content/Library.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/WorldLabel.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class LanguageTest : public WorldTest {
protected:
    // The manager's object is named after the scene, so "First" gives LanguageFirst, and a test
    // can look up by name which manager survived a load.
    void LoadSceneWithManager(const std::string& name, const std::string& language) {
        AddContent("scenes/" + name + ".yaml",
                   "- {name: Language" + name + ", LanguageManager: {initLanguage: " + language + "}}");
        LoadScene(name);
    }

    Ref<Sprite> Picture(std::string_view path) { return GetWorld().GetLibrary().FindAsset<Sprite>(path); }
};

TEST_F(LanguageTest, TextsShowTheBuildsLanguageWithTheirLineBreaks) {
    LoadSceneWithManager("First", "Chinese");
    // The raw string and the single YAML quotes leave a backslash and an n as two characters; the
    // component turns them into a real line break, as it does with the star.
    auto& text = Build<LanguageTextComponent>(
        R"({name: Title, Box: {}, Label: {}, LanguageTextComponent: {ChineseText: '第一\n第二', EnglishText: 'ONE*TWO'}})");
    EXPECT_EQ(text.GetOwner().Find<Label>()->Text(), "第一\n第二");

    // Setting the static refreshes nothing that is checked here; switching the owner off and on
    // makes the component write its text again.
    LanguageManager::mLanguage = Language::English;
    text.GetOwner().SetActive(false);
    text.GetOwner().SetActive(true);
    EXPECT_EQ(text.GetOwner().Find<Label>()->Text(), "ONE\nTWO");

    auto& mesh = Build<LanguageTextMeshComponent>(
        "{name: Sign, WorldLabel: {}, LanguageTextMeshComponent: {ChineseText: 中, EnglishText: 'A*B'}}");
    EXPECT_EQ(mesh.GetOwner().Find<WorldLabel>()->Text, "A\nB");
}

TEST_F(LanguageTest, TheFirstManagerKeepsTheLanguageAndEverySceneLoadRefreshesInactiveComponents) {
    LoadSceneWithManager("First", "Chinese");
    auto& image = Build<LanguageImageComponent>(R"({name: Flag, active: false, Box: {}, Image: {},
        LanguageImageComponent: {ChineseSprite: effects/puff, EnglishSprite: effects/glow}})");
    EXPECT_FALSE(image.GetOwner().Find<Image>()->GetSprite());

    // The second manager asks for English but is gone after the load. Its scene load still fills
    // the inactive flag's image, with the Chinese sprite.
    LoadSceneWithManager("Second", "English");
    EXPECT_FALSE(GetWorld().FindByName("LanguageSecond"));
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_EQ(image.GetOwner().Find<Image>()->GetSprite(), Picture("effects/puff"));
}

TEST_F(LanguageTest, ALaterRunStartsWithItsOwnManager) {
    LoadSceneWithManager("First", "Chinese");
    // Were the first manager still remembered after the restart, the new one would be dropped and
    // the language would stay Chinese.
    Restart();
    LoadSceneWithManager("First", "English");
    EXPECT_TRUE(GetWorld().FindByName("LanguageFirst"));
    EXPECT_EQ(LanguageManager::mLanguage, Language::English);
}

TEST_F(LanguageTest, ATextIsEditedAfterItsTermHasBeenWritten) {
    AddContent("terms/Test.yaml", R"("Test/Kills": {en: "KILLS: {0}", zh: "击毁：{0}"})");
    Restart();
    const Label& label = Build<Label>(R"({name: Kills, Box: {},
        Label: {Term: Test/Kills, OnLocalised: [OnTextLocalised]},
        ReplaceTextAfterLocalisation: {ReplaceText: "{0}", ReplaceWith: "12"}})");
    EXPECT_EQ(label.Text(), "KILLS: {0}");
    // The label shows the raw term at once; the replacement appears after frames have run.
    RunFrames();
    EXPECT_EQ(label.Text(), "KILLS: 12");

    const Label& same = Build<Label>(R"({name: Same, Box: {},
        Label: {Term: Test/Kills, OnLocalised: [OnTextLocalised]}, ReplaceTextAfterLocalisation: {}})");
    RunFrames();
    EXPECT_EQ(same.Text(), "KILLS: {0}");
}

TEST_F(LanguageTest, TheFrameCounterShowsTheAverageRateAndSkipsStoppedFrames) {
    const Label& label = Build<Label>("{name: Rate, Box: {}, Label: {}, FPS2: {}}");
    RunSeconds(0.45);
    EXPECT_EQ(label.Text(), "");
    RunSeconds(0.1);
    EXPECT_EQ(label.Text(), "FPS2 - 60.00");

    // Frames of slow motion are as many; frames with time stopped are skipped.
    GetWorld().GetClock().SetScale(0);
    RunSeconds(1);
    GetWorld().GetClock().SetScale(0.5f);
    RunSeconds(0.5);
    // Clearing the text proves that the 60.00 below is written anew at half speed and is not left
    // from the first reading.
    label.GetOwner().Find<Label>()->SetText("");
    RunSeconds(1.1);
    EXPECT_EQ(label.Text(), "FPS2 - 60.00");

    // With no Label on its object the counter logs one error and disables itself.
    const FPS2& lonely = Build<FPS2>("{name: Lonely, FPS2: {}}");
    RunFrames();
    EXPECT_FALSE(lonely.IsEnabled());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("FramesPerSecond needs a GUIText component!")));
}

TEST_F(LanguageTest, TheDisablerSwitchesItsObjectsOffEachTimeItIsEnabled) {
    SceneObject& disabler = Build(
        "[{name: Disabler, GameObjectDisabler: {gameObjectsToDisable: [Gizmo, Grid]}}, {name: Gizmo}, {name: Grid}]");
    const Ref<SceneObject> gizmo = disabler.Find<GameObjectDisabler>()->gameObjectsToDisable.at(0);
    EXPECT_FALSE(gizmo->IsActive());
    // Switching the object on by hand works until the disabler is enabled again.
    gizmo->SetActive(true);
    disabler.SetActive(false);
    disabler.SetActive(true);
    EXPECT_FALSE(gizmo->IsActive());
}

}
