/*
 * Connects the special-power buttons to the event system and keeps their stock labels equal to the
 * account. Presses go out through Onclick as an event with a type and an amount; nothing here
 * changes the stock. Labels are redrawn when the account reports a change.
 */
#include "missions/hud/SpecialPowers.h"

#include "combat/vehicles/Player.h"
#include "combat/weapons/FlamethrowerFire.h"
#include "core/data/Database.h"
#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"
#include "flow/buttons/UIButton.h"
#include "missions/screens/GameStats.h"

using namespace engine;

namespace {

/// The vehicle whose flamethrower never runs dry.
constexpr std::string_view EndlessFlameVehicle = "UK_Crocodile";

}

void SpecialPowers::Power::Describe(TypeBuilder<Power>& type) {
    type.Field("Type", &Power::Type);
    type.Field("Button", &Power::Button);
    type.Field("Label", &Power::Label);
    type.Field("Infinity", &Power::Infinity);
}

void SpecialPowers::Describe(TypeBuilder<SpecialPowers>& type) {
    type.Field("Specials", &SpecialPowers::Specials);
    type.Field("NormalColor", &SpecialPowers::NormalColor);
    type.Field("EmptyColor", &SpecialPowers::EmptyColor);
    type.Method("Onclick", &SpecialPowers::Onclick);
    type.Method("Refresh", &SpecialPowers::Refresh);
}

void SpecialPowers::OnFirstFrame() {
    const Found<Database::Tank> tank = Database::Instance().GetTank(Account::Instance().CurrentShipIndex());
    for (const Power& power : Specials) {
        // The type is copied so that the click handler holds its own value, not a reference into
        // the loop.
        const SpecialType type = power.Type;
        if (power.Button)
            power.Button->onClick.Add(this, [this, type] { Onclick(type); });
        // Decided once, on the first frame. If no tank is found for the current index, the sign is
        // hidden.
        if (type == SpecialType::Flamethrower && power.Infinity)
            power.Infinity->SetActive(tank && tank->ID == EndlessFlameVehicle);
    }
}

void SpecialPowers::OnEnabled() {
    Account::Instance().OnChanged.Add(this, &SpecialPowers::Refresh);
    Refresh();
}

void SpecialPowers::OnDisabled() {
    Account::Instance().OnChanged.Remove(this, &SpecialPowers::Refresh);
}

void SpecialPowers::ShowStock(Label& label, SpecialType type, Color normal, Color empty) {
    const std::map<SpecialType, int>& stock = Account::Instance().SpecialPowerAmounts;
    const auto found = stock.find(type);
    // The lookup uses find, so a power that is not in the map is read as 0 without being added to
    // it.
    const int amount = found == stock.end() ? 0 : found->second;
    label.SetText(std::to_string(amount));
    label.SetColor(amount > 0 ? normal : empty);
}

void SpecialPowers::Refresh() {
    for (const Power& power : Specials)
        if (power.Label)
            ShowStock(*power.Label, power.Type, NormalColor, EmptyColor);
}

void SpecialPowers::Onclick(SpecialType type) {
    // The count is kept after the first press that finds any, and 0 means not counted yet.
    // Inactive flamethrowers are included, since they may be switched off when the button is
    // pressed. A vehicle with two sends an amount of 2; other powers always send 1.
    if (flamethrowerFireCount == 0 && GameStats::Instance && GameStats::Instance->player)
        flamethrowerFireCount = static_cast<int>(GameStats::Instance->player->GetOwner()
                                                     .FindAllInChildren<FlamethrowerFire>(Search::IncludeInactive)
                                                     .size());
    EventManager::SpecialClicked(type, type == SpecialType::Flamethrower ? flamethrowerFireCount : 1);
}
