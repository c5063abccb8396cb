#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace Taldorin::UI {
class UIButton;
}

/// A free-money button. Its tap gives nothing; AddFreeMoney, which credits the amount, has no caller in the game.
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
