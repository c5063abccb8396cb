#pragma once

#include "core/types/GameEnums.h"
#include "meta/garage/CommanderBase.h"

namespace Taldorin::UI {
class UIButton;
}

/// The card of one commander in the commander menu: hire them for gold or cash, or choose one already hired.
class CommanderUI : public CommanderBase {
public:
    /// Shown on the chosen commander's card.
    engine::Ref<engine::SceneObject> Selected;
    engine::Ref<Taldorin::UI::UIButton> HardCurrencyButton;
    engine::Ref<Taldorin::UI::UIButton> SoftCurrencyButton;
    engine::Ref<Taldorin::UI::UIButton> SelectButton;

    static void Describe(engine::TypeBuilder<CommanderUI>& type);

    void OnSelect();

    /// Hiring does not choose: the player does that afterwards.
    void PurchaseCommander(CurrencyType currency);

    void UnLocked(bool value, const CommanderDataObject& commander) override;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
};
