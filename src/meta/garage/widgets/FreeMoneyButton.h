#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace Taldorin::UI {
class UIButton;
}

/// A button that is meant to give a little money; a tap does nothing yet, and AddFreeMoney is the credit.
class FreeMoneyButton : public engine::Component {
public:
    CurrencyType Type = CurrencyType::SoftCurrency;
    int Amount = 5;

    static void Describe(engine::TypeBuilder<FreeMoneyButton>& type);

    void Onclick() {}

    /// Credits Amount of Type to the account.
    void AddFreeMoney();

protected:
    void OnWake() override;

private:
    engine::Ref<Taldorin::UI::UIButton> _button;
};
