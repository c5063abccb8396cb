/*
 * Writes one balance of the account into a label, once on enabling and again whenever the account
 * raises OnChanged.
 */
#include "flow/account/CurrencyUI.h"

#include "core/utility/UtilityFunctions.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"

using namespace engine;

void CurrencyUI::Describe(TypeBuilder<CurrencyUI>& type) {
    type.Field("Currency", &CurrencyUI::Currency);
    type.Field("CurrencyText", &CurrencyUI::CurrencyText);
}

void CurrencyUI::OnEnabled() {
    Account::Instance().OnChanged.Add(this, &CurrencyUI::Refresh);
    // The balance may have changed while the label was off, when no event reached it.
    Refresh();
}

void CurrencyUI::OnDisabled() {
    // The account may already be gone at this point, so the reference is tested first.
    if (const Ref<Account> account = Account::UnSafeInstance())
        account->OnChanged.Remove(this, &CurrencyUI::Refresh);
}

void CurrencyUI::Refresh() {
    if (!CurrencyText)
        return;
    const Account& account = Account::Instance();
    // Cash is formatted as money, gold as plain digits; any other currency shows 0.
    CurrencyText->SetText(Currency == CurrencyType::SoftCurrency
                              ? Taldorin::Utility::UtilityFunctions::ConvertToMoney(account.SoftCurrency())
                          : Currency == CurrencyType::HardCurrency ? std::to_string(account.HardCurrency())
                                                                   : "0");
}
