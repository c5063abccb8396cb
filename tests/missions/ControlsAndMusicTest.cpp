/*
 * Builds a controls screen from YAML and loads a music scene, then checks both through saved
 * settings, raised events and simulated time. The controls tests prepare the Account singleton
 * first, because showing the screen is what reads the saved choices and corrects those it cannot
 * use. Clicks go straight to the button components, and their effect is read back from Account,
 * from the buttons' selection or from listeners. The music test steps the world's time and watches
 * the play index move through a list of three pieces.
 */
#include "core/events/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/loading/LoadInScenes.h"
#include "missions/hud/AudioSequencePlayer.h"
#include "missions/screens/CameraSensitivity.h"
#include "missions/screens/ControlsUI.h"
#include "support/WorldTest.h"

using namespace engine;
using Taldorin::UI::UIButton;

namespace {

using ControlsAndMusicTest = WorldTest;

// ControlsUI refers to its buttons and slider by the child names given here, so a name must change
// in both places. The screen starts inactive, which lets a test set up Account before anything is
// shown.
const char* ControlsScreen = R"(
name: Controls
active: false
ControlsUI: {PaddelsButton: Paddles, JoystickButton: Stick, TiltButton: Tilt, TouchButton: Touch,
             AimToggleButton: Aim, SensitivitySlider: Speed}
children:
  - {name: Paddles, UIButton: {}}
  - {name: Stick, UIButton: {}}
  - {name: Tilt, UIButton: {}}
  - {name: Touch, UIButton: {}}
  - {name: Aim, UIButton: {Toggle: true}}
  - {name: Speed, CameraSensitivity: {}}
)";

// The event passed is empty and neither lookup is checked, so the name must be that of a child
// carrying a UIButton.
void Click(SceneObject& screen, const char* button) {
    screen.FindChild(button)->Find<UIButton>()->OnPointerClick({});
}

}

TEST_F(ControlsAndMusicTest, TheControlsScreenShowsTheSavedChoicesAndAnnouncesEachChangeOnce) {
    Account& account = Account::Instance();
    account.SetRotateSensitivity(-1);
    account.SetAutoAim(false);
    Object listener;
    std::vector<int> movements;
    std::vector<bool> aims;
    EventManager::OnMovementSetupChanged.Add(
        Callback<void(int)>(&listener, [&](int mode) { movements.push_back(mode); }));
    EventManager::OnToggleTargeting.Add(Callback<void(bool)>(&listener, [&](bool on) { aims.push_back(on); }));

    SceneObject& screen = Build(ControlsScreen);
    screen.SetActive(true);
    EXPECT_FLOAT_EQ(screen.FindChild("Speed")->Find<CameraSensitivity>()->Value(), 0.5f);
    EXPECT_FLOAT_EQ(account.RotateSensitivity(), 0.5f) << "a sensitivity never set well is saved as the middle";
    EXPECT_TRUE(screen.FindChild("Stick")->Find<UIButton>()->Selected());
    EXPECT_TRUE(screen.FindChild("Touch")->Find<UIButton>()->Selected());
    EXPECT_FALSE(screen.FindChild("Aim")->Find<UIButton>()->Selected()) << "the toggle shows the saved auto-aim";

    // If showing the screen again added a second subscription, the click below would be announced
    // twice; the expected lists hold exactly one entry.
    screen.SetActive(false);
    screen.SetActive(true);
    Click(screen, "Paddles");
    EXPECT_EQ(movements, std::vector<int>{static_cast<int>(ThrottleType::Paddels)});
    EXPECT_TRUE(screen.FindChild("Paddles")->Find<UIButton>()->Selected());
    EXPECT_FALSE(screen.FindChild("Stick")->Find<UIButton>()->Selected());

    Click(screen, "Aim");
    EXPECT_EQ(aims, std::vector<bool>{true});
    EXPECT_TRUE(account.AutoAim());
}

TEST_F(ControlsAndMusicTest, ACameraIsTurnedByTiltOnlyWhereADeviceHasATiltSensor) {
    Account& account = Account::Instance();
    account.SetRotateControls(ControlType::Tilt);
    SceneObject& screen = Build(ControlsScreen);
    screen.SetActive(true);
    EXPECT_FALSE(screen.FindChild("Tilt")->Find<UIButton>()->Interactable()) << "the desktop has no tilt to read";
    EXPECT_TRUE(screen.FindChild("Touch")->Find<UIButton>()->Selected());
    EXPECT_EQ(account.RotateControls(), ControlType::Touch) << "a saved tilt would leave the camera unturnable";

    screen.SetActive(false);
    GetWorld().Get<Input>().SetTiltSensor(true);
    screen.SetActive(true);
    Click(screen, "Tilt");
    EXPECT_EQ(account.RotateControls(), ControlType::Tilt);
}

TEST_F(ControlsAndMusicTest, TheBattleMusicMovesOnByItsCutTimesAlsoWhilePausedAndRestartsWithTheBattle) {
    AddContent("scenes/Music.yaml", R"(
- name: Music
  AudioSource: {}
  AudioSequencePlayer:
    PlayList: [{Clip: music/battle_intro, EndFrame: 12.5}, {Clip: music/battle_1, EndFrame: 5}, {Clip: music/battle_2, Loop: true}]
)");
    LoadScene("Music");
    AudioSequencePlayer& music = *GetWorld().Find<AudioSequencePlayer>();
    LoadInScenes::OnDoneHandler.Raise();
    EXPECT_EQ(music.PlayIndex, 0);
    // With the scale at 0 game time stands still, so real time has to carry the list on: 12.4 s
    // falls short of the cut, and 0.2 s more makes 12.6, past 12.5.
    GetWorld().GetClock().SetScale(0);
    RunSeconds(12.4);
    EXPECT_EQ(music.PlayIndex, 0);
    RunSeconds(0.2);
    EXPECT_EQ(music.PlayIndex, 1) << "the opening is cut at 12.5 s of real time";

    LoadInScenes::OnDoneHandler.Raise();
    EXPECT_EQ(music.PlayIndex, 0) << "a new start begins the list again";
    // The two cuts add up to 12.5 + 5 = 17.5 s, so 19 s after the restart lies in the third piece.
    RunSeconds(13 + 6);
    EXPECT_EQ(music.PlayIndex, 2);
    RunSeconds(600);
    EXPECT_EQ(music.PlayIndex, 2) << "the looping piece stays";
    EXPECT_TRUE(GetWorld().FindByName("Music")->Find<AudioSource>()->Loop);
}
