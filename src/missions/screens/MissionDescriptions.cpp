/*
 * Fills the description panel when the event hub announces a page, a mission or a special mission.
 * Both kinds of mission end in Show, which takes the data as a MissionDataObject and the completed
 * flag worked out by its caller. Completion and reward both depend on the loader's difficulty at
 * that moment, so a change of difficulty shows only after the mission is announced again.
 */
#include "missions/screens/MissionDescriptions.h"

#include "core/data/Database.h"
#include "core/events/EventManager.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/ui/text/Label.h"
#include "flow/loading/LoadInScenes.h"
#include "flow/progress/LevelManager.h"
#include "missions/screens/ScreenTexts.h"

using namespace engine;

namespace {

/// The mission that a page change shows until the screen picks its own.
constexpr std::array FirstShownOfPage{1, 4, 9, 14, 19};

// A panel may leave out labels; a missing one is skipped.
void SetText(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}

void MissionDescriptions::Components::Describe(TypeBuilder<Components>& type) {
    type.Field("episodeTitle", &Components::episodeTitle);
    type.Field("missionNumber", &Components::missionNumber);
    type.Field("missionTitle", &Components::missionTitle);
    type.Field("missionDescription", &Components::missionDescription);
    type.Field("missionOverview", &Components::missionOverview);
    type.Field("gold", &Components::gold);
    type.Field("money", &Components::money);
}

void MissionDescriptions::Describe(TypeBuilder<MissionDescriptions>& type) {
    type.Field("episodeTitlesData", &MissionDescriptions::episodeTitlesData);
    type.Field("DescriptionComponents", &MissionDescriptions::DescriptionComponents);
    type.Method("ShowPage", &MissionDescriptions::ShowPage);
    type.Method("ShowMission", &MissionDescriptions::ShowMission);
    type.Method("ShowSpecialMission", &MissionDescriptions::ShowSpecialMission);
}

void MissionDescriptions::OnEnabled() {
    EventManager::OnSetCampaign.Add(this, &MissionDescriptions::ShowPage);
    EventManager::OnSetMission.Add(this, &MissionDescriptions::ShowMission);
    EventManager::OnSetSpecialMission.Add(this, &MissionDescriptions::ShowSpecialMission);
    // Fills the panel at once with the first page and mission 1, so it is not blank while no event
    // has come.
    ShowPage(0);
}

void MissionDescriptions::OnDisabled() {
    EventManager::OnSetCampaign.Remove(this, &MissionDescriptions::ShowPage);
    EventManager::OnSetMission.Remove(this, &MissionDescriptions::ShowMission);
    EventManager::OnSetSpecialMission.Remove(this, &MissionDescriptions::ShowSpecialMission);
}

// The title and the mission are bounded by their own tables. Page 1 shows mission 4; page 5 lies
// past the five entries of FirstShownOfPage, so it can change the title but leaves the mission as
// it was.
void MissionDescriptions::ShowPage(int page) {
    if (page >= 0 && static_cast<size_t>(page) < episodeTitlesData.size())
        SetText(DescriptionComponents.episodeTitle,
                ScreenTexts::Localised(episodeTitlesData[static_cast<size_t>(page)]));
    if (page >= 0 && static_cast<size_t>(page) < FirstShownOfPage.size())
        ShowMission(FirstShownOfPage[static_cast<size_t>(page)]);
}

void MissionDescriptions::ShowMission(int mission) {
    const Ref<MissionDataObject> data = Database::Instance().GetMission(mission);
    Show(mission, data.Get(), LevelManager::IsLevelCompleted(mission, LoadInScenes::Instance().Difficulty));
}

void MissionDescriptions::ShowSpecialMission(int mission) {
    const Ref<SpecialMissionDataObject> data = Database::Instance().GetSpecialMission(mission);
    Show(mission, data.Get(), LevelManager::IsSpecialMissionCompleted(mission, LoadInScenes::Instance().Difficulty));
}

void MissionDescriptions::Show(int number, const MissionDataObject* data, bool completed) {
    SetText(DescriptionComponents.missionNumber, ScreenTexts::WithNumber("Missions Screen/Mission Text", number));
    SetText(DescriptionComponents.missionOverview, "");
    // Without data only the number and the emptied overview change; the title, description and
    // rewards keep their earlier text.
    if (!data)
        return;
    // The plain text stored with the mission stands in when it has no localisation ID; the
    // description below follows the same rule.
    SetText(DescriptionComponents.missionTitle,
            data->TitleLocalisationID.empty() ? data->SubTitle : Translate(data->TitleLocalisationID));
    SetText(DescriptionComponents.missionDescription,
            data->DescriptionLocalisationID.empty() ? data->Description : Translate(data->DescriptionLocalisationID));
    int money = 0;
    int gold = 0;
    data->GetReward(LoadInScenes::Instance().Difficulty, money, gold);
    // A mission already completed at this difficulty shows half the money, rounded down, and no
    // gold: 501 money and 5 gold become 250 and 0.
    if (completed) {
        money /= 2;
        gold = 0;
    }
    SetText(DescriptionComponents.money, Taldorin::Utility::UtilityFunctions::ConvertToMoney(money));
    SetText(DescriptionComponents.gold, Taldorin::Utility::UtilityFunctions::ConvertToMoney(gold));
}
