#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}
namespace Taldorin::UI {
class ButtonStateGroup;
class UIButton;
class UISwitchMenu;
class UIToggleGroup;
}

/// The menu's campaign screen: the player pages through the episodes, picks an unlocked mission and a difficulty
/// that the mission offers and has opened, and starts the battle. Each choice is announced on the event hub, where
/// the scene loader, campaign progress and the description panel hear it.
class CanPlayMission : public engine::Component {
public:
    /// One per mission, in mission order.
    std::vector<engine::Ref<Taldorin::UI::ButtonStateGroup>> buttons;
    engine::Ref<Taldorin::UI::UIToggleGroup> DifficultyToggleGroup;
    engine::Ref<engine::Label> EpisodeNumber;
    engine::Ref<engine::SceneObject> NormalCompleted;
    engine::Ref<engine::SceneObject> HardCompleted;
    engine::Ref<engine::SceneObject> VeteranCompleted;
    engine::Ref<engine::SceneObject> HardLocked;
    engine::Ref<engine::SceneObject> VeteranLocked;
    engine::Ref<Taldorin::UI::UIButton> HardButton;
    engine::Ref<Taldorin::UI::UIButton> VeteranButton;
    engine::Ref<Taldorin::UI::UIButton> UnlockMissionVideoAd;

    static void Describe(engine::TypeBuilder<CanPlayMission>& type);

    int CurrentLevel() const { return currentLevel; }
    int SelectedLevel() const { return selectedLevel; }

    /// The start button.
    virtual void StartMission();

    /// Opens the next difficulty of the chosen mission; for binding to a reward.
    virtual void UnlockedMissionDifficulty();

    /// The first and last mission index (from 0) of a page.
    static std::pair<int, int> CampaignPageRange(int page);

    /// The page that holds a mission index.
    static int CampaignPageOf(int index);

protected:
    void OnWake() override;
    void OnFirstFrame() override;

    virtual int UnlockedCount() const;
    virtual std::pair<int, int> PageRange(int page) const { return CampaignPageRange(page); }
    virtual int PageOf(int index) const { return CampaignPageOf(index); }
    virtual int PageCount() const { return 7; }
    virtual void AnnounceMission(int number);
    virtual void PickMission(int index);
    virtual int DifficultiesUnlocked(int number) const;
    virtual bool HasDifficulty(int number, int difficulty) const;
    virtual bool IsCompleted(int number, int difficulty) const;

    void SelectButton(int index);
    void RefreshDifficulty(int index);
    void SetToggles(int difficulty);
    void OnPageChanged(int page);
    void OnDifficultyToggled(int difficulty);
    void OnUnlockClicked() {}

    engine::Ref<Taldorin::UI::UISwitchMenu> _switchMenu;
    int currentLevel = 0;
    int selectedLevel = 1;
    engine::Ref<Taldorin::UI::ButtonStateGroup> lastButton;
};
