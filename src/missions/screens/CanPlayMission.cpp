/*
 * Keeps the chosen mission, the highlighted button and the loader's difficulty in step. A page
 * turn or a button click leads to PickMission, which records and announces the mission and then,
 * if it is unlocked, moves the highlight and refreshes the difficulty controls. Buttons and pages
 * count from 0 (index) while missions count from 1 (number), so index 4 is mission 5. currentLevel
 * holds the unlocked count read on the first frame, whereas StartMission reads that count afresh.
 * The virtual methods let a derived screen supply its own progress, data and events.
 */
#include "missions/screens/CanPlayMission.h"

#include "core/data/Database.h"
#include "core/events/EventManager.h"
#include "core/host/AdvertisingSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/groups/ButtonStateGroup.h"
#include "flow/groups/UISwitchMenu.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/menus/MenuManager.h"
#include "flow/progress/LevelManager.h"
#include "missions/screens/ScreenTexts.h"

using namespace engine;
using Taldorin::UI::ButtonStateGroup;
using Taldorin::UI::MenuManager;
using Taldorin::UI::State;
using Taldorin::UI::UISwitchMenu;

namespace {

/// The last mission index of each campaign page.
constexpr std::array CampaignPageEnds{2, 9, 16, 23, 27, 34, 41};

/// From this mission on the campaign is fought in a mech, which these vehicle indices are.
constexpr int FirstMechMission = 29;
// Both ends count as mechs: StartMission lets 7 and 10 through and turns 6 and 11 away.
constexpr int FirstMech = 7;
constexpr int LastMech = 10;

/// The first missions teach the game and offer Normal only.
constexpr int LastTrainingMission = 3;

// An object left unset is passed over, so callers need no check of their own.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}

void CanPlayMission::Describe(TypeBuilder<CanPlayMission>& type) {
    type.Field("buttons", &CanPlayMission::buttons);
    type.Field("DifficultyToggleGroup", &CanPlayMission::DifficultyToggleGroup);
    type.Field("EpisodeNumber", &CanPlayMission::EpisodeNumber);
    type.Field("NormalCompleted", &CanPlayMission::NormalCompleted);
    type.Field("HardCompleted", &CanPlayMission::HardCompleted);
    type.Field("VeteranCompleted", &CanPlayMission::VeteranCompleted);
    type.Field("HardLocked", &CanPlayMission::HardLocked);
    type.Field("VeteranLocked", &CanPlayMission::VeteranLocked);
    type.Field("HardButton", &CanPlayMission::HardButton);
    type.Field("VeteranButton", &CanPlayMission::VeteranButton);
    type.Field("UnlockMissionVideoAd", &CanPlayMission::UnlockMissionVideoAd);
    type.Method("StartMission", &CanPlayMission::StartMission);
    type.Method("UnlockedMissionDifficulty", &CanPlayMission::UnlockedMissionDifficulty);
}

// A page starts one past the end of the page before it: page 1 runs from 2 + 1 = 3 to 9. A page
// out of range is clamped, so -1 gives 0 to 2 and 9 gives 35 to 41.
std::pair<int, int> CanPlayMission::CampaignPageRange(int page) {
    page = std::clamp(page, 0, static_cast<int>(CampaignPageEnds.size()) - 1);
    const int first = page == 0 ? 0 : CampaignPageEnds[static_cast<size_t>(page - 1)] + 1;
    return {first, CampaignPageEnds[static_cast<size_t>(page)]};
}

// The first page whose end is not below the index holds it: 9 gives page 1 and 10 gives page 2.
// The last page takes whatever lies beyond, so 50 gives page 6.
int CanPlayMission::CampaignPageOf(int index) {
    for (size_t page = 0; page + 1 < CampaignPageEnds.size(); ++page)
        if (index <= CampaignPageEnds[page])
            return static_cast<int>(page);
    return static_cast<int>(CampaignPageEnds.size()) - 1;
}

void CanPlayMission::OnWake() {
    _switchMenu = GetOwner().Find<UISwitchMenu>();
    if (_switchMenu)
        _switchMenu->OnIndexChanged.Add(this, &CanPlayMission::OnPageChanged);
    if (DifficultyToggleGroup)
        DifficultyToggleGroup->OnSelected = {this, &CanPlayMission::OnDifficultyToggled};
    if (UnlockMissionVideoAd)
        UnlockMissionVideoAd->onClick.Add(this, &CanPlayMission::OnUnlockClicked);
}

void CanPlayMission::OnFirstFrame() {
    currentLevel = UnlockedCount();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i])
            continue;
        // The click handler outlives the loop, so it captures its own copy of the index.
        const int index = static_cast<int>(i);
        buttons[i]->SetText(std::to_string(index + 1));
        buttons[i]->SetButtonState(index < currentLevel ? State::Active : State::InActive);
        buttons[i]->OnClick.Add(this, [this, index] { PickMission(index); });
    }
    // currentLevel is a count, so 5 unlocked missions make index 4 the newest; a count of 0 still
    // gives index 0.
    const int newest = std::max(currentLevel - 1, 0);
    if (_switchMenu)
        _switchMenu->SetSelection(PageOf(newest));
    PickMission(newest);
    // Picking the mission may have lowered the loader's difficulty, so the toggles are set from it
    // last.
    SetToggles(LoadInScenes::Instance().Difficulty);
}

// Without a progress manager one mission counts as unlocked, so the first can still be picked.
int CanPlayMission::UnlockedCount() const {
    return LevelManager::Instance ? LevelManager::Instance->UnlockedLevels() : 1;
}

void CanPlayMission::AnnounceMission(int number) {
    EventManager::SetMission(number);
}

void CanPlayMission::OnPageChanged(int page) {
    EventManager::SetCampain(page);
    if (EpisodeNumber)
        EpisodeNumber->SetText(ScreenTexts::WithNumber("Missions Screen/Episode Text", page + 1));
    if (page < 0 || page >= PageCount())
        return;
    const auto [first, last] = PageRange(page);
    // With 5 missions unlocked, page 1 (3 to 9) picks index 4 and page 0 (0 to 2) picks its last,
    // 2. Page 2 (10 to 16) picks 10, which is still locked: it is announced, but gets no
    // highlight, and StartMission refuses it.
    PickMission(std::clamp(currentLevel - 1, first, last));
}

void CanPlayMission::PickMission(int index) {
    // Set before the rest, because SelectButton can reach RefreshDifficulty, which may announce
    // this number a second time.
    selectedLevel = index + 1;
    AnnounceMission(selectedLevel);
    SelectButton(index);
    const bool offersHigher = selectedLevel > LastTrainingMission;
    for (const Ref<Taldorin::UI::UIButton>& button : {HardButton, VeteranButton})
        if (button)
            button->GetOwner().SetActive(offersHigher);
}

void CanPlayMission::SelectButton(int index) {
    if (index >= currentLevel || index < 0)
        return;
    // The old button is released first, so picking the same mission twice still leaves it
    // Selected.
    if (lastButton)
        lastButton->SetButtonState(State::Active);
    if (static_cast<size_t>(index) < buttons.size() && buttons[static_cast<size_t>(index)]) {
        lastButton = buttons[static_cast<size_t>(index)];
        lastButton->SetButtonState(State::Selected);
    }
    RefreshDifficulty(index);
}

// Needs a LevelManager; RefreshDifficulty returns before this call when there is none.
int CanPlayMission::DifficultiesUnlocked(int number) const {
    return LevelManager::Instance->GetDifficultyUnlocked(number);
}

bool CanPlayMission::HasDifficulty(int number, int difficulty) const {
    const Ref<MissionDataObject> mission = Database::Instance().GetMission(number);
    return mission && mission->HasDifficulty(difficulty);
}

bool CanPlayMission::IsCompleted(int number, int difficulty) const {
    return LevelManager::IsLevelCompleted(number, difficulty);
}

void CanPlayMission::RefreshDifficulty(int index) {
    if (!LevelManager::Instance)
        return;
    const int number = index + 1;
    const int unlocked = DifficultiesUnlocked(number);
    const bool hasHard = HasDifficulty(number, static_cast<int>(DifficultyType::Hard));
    const bool hasVeteran = HasDifficulty(number, static_cast<int>(DifficultyType::Veteran));

    SetShown(NormalCompleted, IsCompleted(number, static_cast<int>(DifficultyType::Normal)));
    SetShown(HardCompleted, hasHard && IsCompleted(number, static_cast<int>(DifficultyType::Hard)));
    SetShown(VeteranCompleted, hasVeteran && IsCompleted(number, static_cast<int>(DifficultyType::Veteran)));
    if (UnlockMissionVideoAd)
        UnlockMissionVideoAd->SetInteractable(hasHard && unlocked < 3);
    // Hard opens at an unlocked count of 1 and Veteran at 2, in each case only if the mission has
    // that difficulty.
    const bool hardOpen = unlocked > 0 && hasHard;
    const bool veteranOpen = unlocked >= 2 && hasVeteran;
    if (HardButton)
        HardButton->SetInteractable(hardOpen);
    SetShown(HardLocked, !hardOpen);
    if (VeteranButton)
        VeteranButton->SetInteractable(veteranOpen);
    SetShown(VeteranLocked, !veteranOpen);

    LoadInScenes& loader = LoadInScenes::Instance();
    // Steps the difficulty down until the mission allows it. Veteran is tested before Hard so that
    // one pass can fall two steps: Veteran with a count of 0 becomes Hard and then Normal.
    int allowed = loader.Difficulty;
    if (allowed == static_cast<int>(DifficultyType::Veteran) && !(hasVeteran && unlocked > 1))
        allowed = static_cast<int>(DifficultyType::Hard);
    if (allowed == static_cast<int>(DifficultyType::Hard) && !(hasHard && unlocked > 0))
        allowed = static_cast<int>(DifficultyType::Normal);
    // The description panel works out reward and completion from the loader's difficulty, so a
    // lowered one calls for the mission to be announced again.
    if (allowed != loader.Difficulty) {
        loader.Difficulty = allowed;
        SetToggles(allowed);
        AnnounceMission(selectedLevel);
    }
}

void CanPlayMission::SetToggles(int difficulty) {
    if (DifficultyToggleGroup)
        DifficultyToggleGroup->SetSelection(difficulty);
}

// The difficulty goes out before the mission, so that whoever hears the mission can already work
// with the new difficulty.
void CanPlayMission::OnDifficultyToggled(int difficulty) {
    EventManager::SetDifficulty(difficulty);
    AnnounceMission(selectedLevel);
}

void CanPlayMission::UnlockedMissionDifficulty() {
    if (!LevelManager::Instance)
        return;
    LevelManager::Instance->UnlockedMissionDifficulty(selectedLevel);
    RefreshDifficulty(selectedLevel - 1);
}

void CanPlayMission::StartMission() {
    LogInfo("Starting mission!");
    const int vehicle = Account::Instance().CurrentShipIndex();
    // Mission 29 is index 28, the first of page 5 (28 to 34). A wrong vehicle ends the start here
    // even when there is no menu manager to show the message.
    if (selectedLevel >= FirstMechMission && (vehicle < FirstMech || vehicle > LastMech)) {
        if (const Ref<MenuManager> menus = MenuManager::Instance())
            menus->OpenMenu("WrongMechMessage", false, true);
        return;
    }
    if (UnlockedCount() < selectedLevel) {
        LogInfo("Level to low.");
        return;
    }
    LogInfo("Trying to load mission.");
    Account::Instance().SaveShipIndex();
    LoadInScenes& loader = LoadInScenes::Instance();
    loader.ShowAdvertisement = false;
    loader.StartScenes();
    LogInfo("作战");
    AdvertisingSystem::ADShowNative();
}
