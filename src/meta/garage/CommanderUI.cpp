/*
 * Runs one card of the commander menu. Waking fills in the fixed contents and prices and wires the
 * buttons; from then on, while the card is enabled, each change of the account runs Refresh, which
 * updates the selection mark, portrait and buttons. Hiring and choosing act on the account and do
 * not touch the card themselves.
 */
#include "meta/garage/CommanderUI.h"

#include "core/data/CommanderDataObject.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"

using namespace engine;
using namespace Taldorin::UI;
using Taldorin::Utility::UtilityFunctions;

void CommanderUI::Describe(TypeBuilder<CommanderUI>& type) {
    type.Base<CommanderBase>();
    type.Field("Selected", &CommanderUI::Selected);
    type.Field("HardCurrencyButton", &CommanderUI::HardCurrencyButton);
    type.Field("SoftCurrencyButton", &CommanderUI::SoftCurrencyButton);
    type.Field("SelectButton", &CommanderUI::SelectButton);
    type.Method("OnSelect", &CommanderUI::OnSelect);
}

// The name, bonuses and prices are written only here, since Refresh deals just with what the
// account can change. A bad index leaves the buttons unwired.
void CommanderUI::OnWake() {
    const Ref<CommanderDataObject> commander = CommanderData();
    if (!commander) {
        LogError("No commander at place {} of the roster", index);
        return;
    }
    SetCommanderUI(*commander);
    if (HardCurrencyButton) {
        if (const Ref<Label> label = HardCurrencyButton->Text())
            label->SetText(std::to_string(commander->HardCurrency));
        HardCurrencyButton->onClick.Add(this, [this] { PurchaseCommander(CurrencyType::HardCurrency); });
    }
    if (SoftCurrencyButton) {
        if (const Ref<Label> label = SoftCurrencyButton->Text())
            label->SetText(UtilityFunctions::ConvertToMoney(commander->SoftCurrency));
        SoftCurrencyButton->onClick.Add(this, [this] { PurchaseCommander(CurrencyType::SoftCurrency); });
    }
    if (SelectButton)
        SelectButton->onClick.Add(this, &CommanderUI::OnSelect);
}

// Changes made while the card was disabled went unheard, so it refreshes at once as well as
// listening.
void CommanderUI::OnEnabled() {
    Account::Instance().OnChanged.Add(this, &CommanderUI::Refresh);
    Refresh();
}

void CommanderUI::OnDisabled() {
    // The account may already be gone when the card is disabled, so it is asked for in the way
    // that can come back empty.
    if (const Ref<Account> account = Account::UnSafeInstance())
        account->OnChanged.Remove(this, &CommanderUI::Refresh);
}

void CommanderUI::Refresh() {
    const Ref<CommanderDataObject> commander = CommanderData();
    if (!commander)
        return;
    if (Selected)
        Selected->SetActive(Account::Instance().CurrentCommandorIndex() == index);
    // This call is virtual and reaches the override below, which sets the buttons as well as the
    // portrait.
    UnLocked(IsOwned(index, *commander), *commander);
}

// The hire buttons appear only while the commander is not owned and has a price in that currency.
// With prices of 50 and 0, only the first button shows; once hired, neither does and SelectButton
// can be pressed.
void CommanderUI::UnLocked(bool value, const CommanderDataObject& commander) {
    CommanderBase::UnLocked(value, commander);
    if (SelectButton)
        SelectButton->SetInteractable(value);
    if (HardCurrencyButton)
        HardCurrencyButton->GetOwner().SetActive(!value && commander.HardCurrency != 0);
    if (SoftCurrencyButton)
        SoftCurrencyButton->GetOwner().SetActive(!value && commander.SoftCurrency != 0);
}

void CommanderUI::OnSelect() {
    const Ref<CommanderDataObject> commander = CommanderData();
    // Only a commander who serves can be chosen, whatever calls this.
    if (commander && IsOwned(index, *commander))
        Account::Instance().SetCurrentCommandorIndex(index);
}

// An owned commander is turned away before any payment, so a second press cannot charge the player
// again.
void CommanderUI::PurchaseCommander(CurrencyType currency) {
    const Ref<CommanderDataObject> commander = CommanderData();
    if (!commander || IsOwned(index, *commander))
        return;
    const int price = currency == CurrencyType::SoftCurrency ? commander->SoftCurrency : commander->HardCurrency;
    // A price of 0 means that the commander is not hired for that currency.
    if (price <= 0)
        return;
    Account& account = Account::Instance();
    // The commander is unlocked only if the account accepts the payment.
    if (account.PurchaseItem(price, currency))
        account.UnlockCommandor(index);
}
