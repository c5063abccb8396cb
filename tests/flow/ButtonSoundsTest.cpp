#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "flow/buttons/Sound.h"
#include "flow/buttons/UIButton.h"
#include "missions/hud/BoostButton.h"
#include "support/WorldTest.h"

using namespace engine;
using Taldorin::UI::Sound;
using Taldorin::UI::UIButton;

namespace {

using ButtonSoundsTest = WorldTest;

}

// A button that answers a tap with silence feels broken. The boost plays its own sound when it starts.
TEST_F(ButtonSoundsTest, EveryButtonOfTheMenusAndTheBattleAnswersWithASound) {
    for (const char* scene : {"GUI", "Essentials"})
        LoadScene(scene);
    int buttons = 0;
    for (const Ref<UIButton>& button : GetWorld().FindAll<UIButton>(Search::IncludeInactive)) {
        ++buttons;
        if (button->GetOwner().Find<::BoostButton>())
            continue;
        const Ref<Sound> sound = button->GetOwner().Find<Sound>();
        EXPECT_TRUE(sound && (sound->OnClick || sound->OverwriteSound)) << button->GetOwner().Path();
    }
    EXPECT_GT(buttons, 50);
}
