/*
 * Keeps one label in step with the account's stock of one power, using the same
 * SpecialPowers::ShowStock as the battle buttons, so both show stock alike.
 */
#include "missions/hud/SpecialPowerNotification.h"

#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "missions/hud/SpecialPowers.h"

using namespace engine;

void SpecialPowerNotification::Describe(TypeBuilder<SpecialPowerNotification>& type) {
    type.Field("NotificationText", &SpecialPowerNotification::NotificationText);
    type.Field("SpecialType", &SpecialPowerNotification::SpecialType);
    type.Field("NormalColor", &SpecialPowerNotification::NormalColor);
    type.Field("EmptyColor", &SpecialPowerNotification::EmptyColor);
}

void SpecialPowerNotification::OnEnabled() {
    Account::Instance().OnChanged.Add(this, &SpecialPowerNotification::Refresh);
    // Changes made while this was disabled were not heard, so the label is brought up to date at
    // once.
    Refresh();
}

void SpecialPowerNotification::OnDisabled() {
    Account::Instance().OnChanged.Remove(this, &SpecialPowerNotification::Refresh);
}

void SpecialPowerNotification::Refresh() {
    // A missing label makes a refresh do nothing.
    if (NotificationText)
        SpecialPowers::ShowStock(*NotificationText, SpecialType, NormalColor, EmptyColor);
}
