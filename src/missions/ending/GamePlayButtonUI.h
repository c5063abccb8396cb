#pragma once

#include "engine/scene/Component.h"

namespace Taldorin::UI {
class UIButton;
}

/// Every action button of the pause, result and endless screens, by type: next mission, restart, upgrades, menu,
/// the end-of-campaign screen, next wave, quit, replay and end of an endless run. It adjusts its type and caption
/// to the battle under way when it wakes.
class GamePlayButtonUI : public engine::Component {
public:
    enum class ButtonType {
        NextMission,
        RestartMission,
        UpradeMenu,
        LoadMenu,
        CompletedDifficulty,
        NextWave,
        QuitEndless,
        ReplayEndless,
        EndEndless
    };

    ButtonType Type = ButtonType::NextMission;
    engine::Ref<Taldorin::UI::UIButton> UIButton;
    /// The caption follows the mode of the battle.
    bool VariableState = false;

    static void Describe(engine::TypeBuilder<GamePlayButtonUI>& type);

    void OnClick();

protected:
    void OnWake() override;

private:
    void Adjust();
    void SetCaption(const std::string& term);
    void NextMission();
};
