/*
 * Replaces the preferences file with text that is no database, restarts, and expects the menu to
 * warn the player and the damaged file to be kept under another name.
 */
#include "engine/ui/Interface.h"
#include "support/WorldTest.h"

#include <fstream>

using namespace engine;

using SaveProblemNoticeTest = WorldTest;

TEST_F(SaveProblemNoticeTest, APlayerWhoseSaveWasDamagedIsToldSoInTheMenu) {
    std::filesystem::create_directories(folder / "data");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // restart.
    std::ofstream(folder / "data" / "preferences.sqlite") << "not a save at all";
    Restart();
    LoadScene("GUI");
    RunFrames(2);
    const Ref<SceneObject> warning = GetWorld().FindByName("Messages/Warning");
    ASSERT_TRUE(warning);
    EXPECT_NE(GetWorld().Get<Interface>().ShownText(*warning).find("damaged"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "preferences.damaged-1.sqlite"));
}
