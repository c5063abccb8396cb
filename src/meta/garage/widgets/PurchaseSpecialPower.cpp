/*
 * Sells a fixed amount of one special power when its button is clicked. Waking hooks up the button
 * and writes the price, and OnClick charges the account before it adds the charges.
 */
#include "meta/garage/widgets/PurchaseSpecialPower.h"

#include "core/utility/UtilityFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

void PurchaseSpecialPower::Describe(TypeBuilder<PurchaseSpecialPower>& type) {
    type.Field("SpecialType", &PurchaseSpecialPower::SpecialType);
    type.Field("Price", &PurchaseSpecialPower::Price);
    type.Field("PowerUpAmount", &PurchaseSpecialPower::PowerUpAmount);
    type.Field("PriceText", &PurchaseSpecialPower::PriceText);
    type.Field("currencyType", &PurchaseSpecialPower::currencyType);
    type.Method("OnClick", &PurchaseSpecialPower::OnClick);
}

void PurchaseSpecialPower::OnWake() {
    UIButton = GetOwner().Find<Taldorin::UI::UIButton>();
    if (UIButton)
        UIButton->onClick.Add(this, &PurchaseSpecialPower::OnClick);
    // Written only here, so a later change of Price would not reach the label.
    if (PriceText)
        PriceText->SetText(UtilityFunctions::ConvertToMoney(Price));
}

void PurchaseSpecialPower::OnClick() {
    Account& account = Account::Instance();
    // A refused purchase ends here, with nothing added or saved.
    if (!account.PurchaseItem(Price, currencyType))
        return;
    account.SpecialPowerAmounts[SpecialType] += PowerUpAmount;
    account.AccountChanged();
    // Saving comes last so that the stored account includes the added charges.
    account.Save();
}
