/*
 * Drives one action button whose type decides what a click does. On waking it finds its button,
 * then adapts its type and caption to the kind of mission and to whether an endless run is on.
 * Clicks dispatch on the type as adapted, so a button placed as restart or next mission may end a
 * run or complete the difficulty instead. Most actions are handed to the event manager or the menu
 * manager.
 */
#include "missions/ending/GamePlayButtonUI.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/menus/MenuManager.h"
#include "missions/endless/EndlessManager.h"

using namespace engine;
using Taldorin::UI::MenuManager;

namespace {

/// The last campaign mission that any vehicle may play; those after it need a mech.
constexpr int LastMissionForAnyVehicle = 28;
// The mech range is inclusive at both ends and is compared with the account's current ship index.
constexpr int FirstMech = 7;
constexpr int LastMech = 10;
constexpr int LastCampaignMission = 39;
constexpr int LastSpecialMission = 4;

bool InEndlessRun() {
    return static_cast<bool>(EndlessManager::Instance);
}

}

void GamePlayButtonUI::Describe(TypeBuilder<GamePlayButtonUI>& type) {
    type.Field("Type", &GamePlayButtonUI::Type);
    type.Field("UIButton", &GamePlayButtonUI::UIButton);
    type.Field("VariableState", &GamePlayButtonUI::VariableState);
    type.Method("OnClick", &GamePlayButtonUI::OnClick);
}

void GamePlayButtonUI::OnWake() {
    if (!UIButton)
        UIButton = GetOwner().Find<Taldorin::UI::UIButton>();
    if (UIButton)
        UIButton->onClick.Add(this, &GamePlayButtonUI::OnClick);
    else
        LogError("An action button has no button");
    // Runs last, because setting a caption needs the button found above.
    Adjust();
}

// Runs once, on waking, and may overwrite the type for good; a later change of the loader's
// mission does not adapt the button again.
void GamePlayButtonUI::Adjust() {
    const LoadInScenes& loader = LoadInScenes::Instance();
    switch (Type) {
    case ButtonType::LoadMenu:
        if (VariableState)
            SetCaption(InEndlessRun() ? "Pause Screen/Abort Endless Button" : "Pause Screen/Abort Mission Button");
        break;
    case ButtonType::RestartMission:
        // The daily test comes first, so a daily mission's button changes its type but keeps its
        // caption.
        if (loader.isDailyMission) {
            Type = ButtonType::CompletedDifficulty;
        } else if (VariableState && InEndlessRun()) {
            SetCaption("Pause Screen/End Run Button");
            // Only a button with a variable state becomes the end of the run; without it the
            // button still restarts the mission during an endless run.
            Type = ButtonType::EndEndless;
        } else if (VariableState) {
            SetCaption("Pause Screen/Restart Mission Button");
        }
        break;
    case ButtonType::NextMission:
        // Only the last mission of its own kind ends a series.
        if (loader.isDailyMission ||
            (loader.isSpecialMission && loader.CurrentSpecialMission() == LastSpecialMission) ||
            (!loader.isSpecialMission && loader.CurrentMission() == LastCampaignMission))
            Type = ButtonType::CompletedDifficulty;
        break;
    default: break;
    }
}

void GamePlayButtonUI::SetCaption(const std::string& term) {
    // A button without a label keeps its type and works without a new caption.
    if (UIButton && UIButton->Text())
        UIButton->Text()->SetText(Translate(term));
}

void GamePlayButtonUI::OnClick() {
    switch (Type) {
    case ButtonType::NextMission: NextMission(); break;
    case ButtonType::RestartMission: EventManager::RestartMission(); break;
    case ButtonType::UpradeMenu:
        // The menu to open is named before the load that leaves this scene.
        MenuManager::OpenMenuInScene("Upgrades", "GUI");
        EventManager::LoadMenu();
        break;
    case ButtonType::LoadMenu: EventManager::LoadMenu(); break;
    case ButtonType::CompletedDifficulty: EventManager::DifficultyCompleted(); break;
    case ButtonType::NextWave:
        if (const auto menus = MenuManager::Instance())
            menus->CloseMenu("WaveComplete");
        if (const auto endless = EndlessManager::Instance)
            endless->LoadNextWave();
        break;
    case ButtonType::QuitEndless:
        if (const auto menus = MenuManager::Instance())
            menus->OpenMenu("EndofEndless", true, true);
        break;
    case ButtonType::ReplayEndless: EventManager::RestartEndless(); break;
    case ButtonType::EndEndless:
        // The scale goes back to 1 first, so that what follows the failed wave does not run on a
        // stopped or slowed clock.
        GetClock().SetScale(1);
        if (const auto menus = MenuManager::Instance())
            menus->CloseCurrentMenu(false);
        // The run ends by failing its current wave; with no run there is nothing to fail.
        if (const auto endless = EndlessManager::Instance)
            EventManager::WaveFailed(endless->CurrentWave());
        break;
    }
}

void GamePlayButtonUI::NextMission() {
    const LoadInScenes& loader = LoadInScenes::Instance();
    if (loader.isSpecialMission) {
        // Special missions move on without the vehicle check that the campaign makes below.
        if (loader.CurrentSpecialMission() <= LastSpecialMission)
            EventManager::LoadNextSpecialMission();
        return;
    }
    const int vehicle = Account::Instance().CurrentShipIndex();
    // The test is on the mission just played: after 27 any vehicle may go on to 28, but after 28
    // the next one needs a ship index from 7 to 10.
    if (loader.CurrentMission() < LastMissionForAnyVehicle || (vehicle >= FirstMech && vehicle <= LastMech)) {
        EventManager::LoadNextMission();
        return;
    }
    // The wrong vehicle loads nothing; the player gets a message and stays here.
    if (const auto menus = MenuManager::Instance())
        menus->OpenMenu("WrongMechMessage", false, true);
}
