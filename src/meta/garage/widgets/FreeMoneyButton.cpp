/*
 * Hooks Onclick to the button found from its own object when it wakes. Crediting is a separate
 * path: AddFreeMoney adds Amount to the balance that Type selects.
 */
#include "meta/garage/widgets/FreeMoneyButton.h"

#include "engine/scene/SceneObject.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

void FreeMoneyButton::Describe(TypeBuilder<FreeMoneyButton>& type) {
    type.Field("Type", &FreeMoneyButton::Type);
    type.Field("Amount", &FreeMoneyButton::Amount);
    type.Method("Onclick", &FreeMoneyButton::Onclick);
}

void FreeMoneyButton::OnWake() {
    _button = GetOwner().Find<Taldorin::UI::UIButton>();
    if (_button)
        _button->onClick.Add(this, &FreeMoneyButton::Onclick);
}

// Does nothing without an account. With Amount 5, a soft balance of 100 becomes 105.
void FreeMoneyButton::AddFreeMoney() {
    const Ref<Account> account = Account::UnSafeInstance();
    if (!account)
        return;
    switch (Type) {
    case CurrencyType::HardCurrency: account->SetHardCurrency(account->HardCurrency() + Amount); break;
    case CurrencyType::SoftCurrency: account->SetSoftCurrency(account->SoftCurrency() + Amount); break;
    }
}
