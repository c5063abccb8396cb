/*
 * Feeds the progress, data and events of special missions into the flow inherited from
 * CanPlayMission, which still handles the paging, the highlight and the difficulty refresh through
 * the methods overridden here. PickMission and StartMission replace the inherited versions
 * outright and do not call them, so a change to either of those in the base class does not reach
 * this screen.
 */
#include "missions/screens/CanPlaySpecialMission.h"

#include "core/data/Database.h"
#include "core/events/EventManager.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/progress/LevelManager.h"

using namespace engine;

namespace {

constexpr int LastIndexOfFirstPage = 5;
constexpr int LastSpecialIndex = 9;

}

void CanPlaySpecialMission::Describe(TypeBuilder<CanPlaySpecialMission>& type) {
    type.Base<CanPlayMission>();
}

int CanPlaySpecialMission::UnlockedCount() const {
    return LevelManager::Instance ? LevelManager::Instance->UnlockedSpecialMissions() : 1;
}

std::pair<int, int> CanPlaySpecialMission::PageRange(int page) const {
    if (page == 0)
        return {0, LastIndexOfFirstPage};
    if (page == 1)
        return {LastIndexOfFirstPage + 1, LastSpecialIndex};
    // OnPageChanged does not get this far, since it drops pages outside PageCount, which is 2
    // here.
    return CampaignPageRange(page);
}

// Indices 6 to 9 rely on the campaign table, whose page 1 happens to end at 9 too, so they give
// page 1. Index 10 would give page 2, which this screen does not have.
int CanPlaySpecialMission::PageOf(int index) const {
    return index <= LastIndexOfFirstPage ? 0 : CampaignPageOf(index);
}

void CanPlaySpecialMission::AnnounceMission(int number) {
    EventManager::SetSpecialMission(number);
}

void CanPlaySpecialMission::PickMission(int index) {
    selectedLevel = index + 1;
    LogInfo("Selected Special Level: {}", index + 1);
    LogInfo("lastbutton index {}", index);
    AnnounceMission(selectedLevel);
    SelectButton(index);
    // This must follow SelectButton, whose difficulty refresh can make the button interactable
    // again.
    if (UnlockMissionVideoAd)
        UnlockMissionVideoAd->SetInteractable(false);
    for (const Ref<Taldorin::UI::UIButton>& button : {HardButton, VeteranButton})
        if (button)
            button->GetOwner().SetActive(false);
}

// Needs a LevelManager, which RefreshDifficulty checks for before it calls.
int CanPlaySpecialMission::DifficultiesUnlocked(int number) const {
    return LevelManager::Instance->GetSpecialDifficultyUnlocked(number);
}

bool CanPlaySpecialMission::HasDifficulty(int number, int difficulty) const {
    const Ref<SpecialMissionDataObject> mission = Database::Instance().GetSpecialMission(number);
    return mission && mission->HasDifficulty(difficulty);
}

bool CanPlaySpecialMission::IsCompleted(int number, int difficulty) const {
    return LevelManager::IsSpecialMissionCompleted(number, difficulty);
}

void CanPlaySpecialMission::StartMission() {
    LoadInScenes& loader = LoadInScenes::Instance();
    LogInfo("Starting mission!");
    LogInfo("currentt spcial {}", loader.CurrentSpecialMission());
    LogInfo("last spec {}", LevelManager::LastSpecialMissionIndex);
    if (UnlockedCount() < selectedLevel) {
        LogInfo("Level to low.");
        return;
    }
    LogInfo("Trying to load mission.");
    Account::Instance().SaveShipIndex();
    loader.ShowAdvertisement = false;
    loader.StartScenesSpecial();
}
