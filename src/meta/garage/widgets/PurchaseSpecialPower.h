#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace Taldorin::UI {
class UIButton;
}

/// Sells charges of one special power for battle, a few at a time.
class PurchaseSpecialPower : public engine::Component {
public:
    ::SpecialType SpecialType = ::SpecialType::Repair;
    int Price = 0;
    int PowerUpAmount = 1;
    engine::Ref<engine::Label> PriceText;
    CurrencyType currencyType = CurrencyType::SoftCurrency;

    static void Describe(engine::TypeBuilder<PurchaseSpecialPower>& type);

    void OnClick();

protected:
    void OnWake() override;

private:
    engine::Ref<Taldorin::UI::UIButton> UIButton;
};
