/*
 * Fills a commander card from one entry of the database's roster and decides whether that
 * commander is owned. Every label, image and row object is optional, so a card may leave out any
 * of them. Derived cards set the index, fetch the entry with CommanderData, then call
 * SetCommanderUI for the contents and UnLocked for the portrait.
 */
#include "meta/garage/CommanderBase.h"

#include "core/data/CommanderDataObject.h"
#include "core/data/Database.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "flow/account/Account.h"

#include <cmath>

using namespace engine;

void CommanderBase::Describe(TypeBuilder<CommanderBase>& type) {
    type.Field("index", &CommanderBase::index);
    type.Field("PrimaryGunText", &CommanderBase::PrimaryGunText);
    type.Field("PrimaryGunObject", &CommanderBase::PrimaryGunObject);
    type.Field("AutomaticGunText", &CommanderBase::AutomaticGunText);
    type.Field("AutomaticGunObject", &CommanderBase::AutomaticGunObject);
    type.Field("ArmorText", &CommanderBase::ArmorText);
    type.Field("ArmorObject", &CommanderBase::ArmorObject);
    type.Field("Speed", &CommanderBase::Speed);
    type.Field("SpeedObject", &CommanderBase::SpeedObject);
    type.Field("Name", &CommanderBase::Name);
    type.Field("Avatar", &CommanderBase::Avatar);
    type.Field("Rank", &CommanderBase::Rank);
}

// The index may come from content or from the account, so it is checked against the roster here,
// and callers must test for an empty result.
Ref<CommanderDataObject> CommanderBase::CommanderData() const {
    const auto& roster = Database::Instance().Commanders;
    if (index < 0 || index >= static_cast<int>(roster.size()))
        return nullptr;
    return roster[index];
}

// A commander who is not locked counts as owned without any entry in the account.
bool CommanderBase::IsOwned(int index, const CommanderDataObject& commander) {
    return !commander.Locked || Account::Instance().ContainsCommandor(index);
}

void CommanderBase::SetCommanderUI(const CommanderDataObject& commander) {
    // Pairs each bonus with its row object and its label, so that one loop treats all four alike.
    // The table holds references to the card's fields and lives only for this call.
    const struct {
        float bonus;
        const Ref<SceneObject>& object;
        const Ref<Label>& text;
    } rows[] = {{commander.PrimaryGun, PrimaryGunObject, PrimaryGunText},
                {commander.AutomaticGun, AutomaticGunObject, AutomaticGunText},
                {commander.Armor, ArmorObject, ArmorText},
                {commander.Speed, SpeedObject, Speed}};
    // A bonus of 3 reads "+ 15"; 1.5 gives 7.5 and reads "+ 8", while 0.5 gives 2.5 and reads "+
    // 2". A bonus of 0 hides its row.
    for (const auto& row : rows) {
        if (row.object)
            row.object->SetActive(row.bonus != 0);
        // Each point is five points of a hundred on the stat; halves go to the even neighbour.
        if (row.text)
            row.text->SetText("+ " + std::to_string(static_cast<int>(std::nearbyint(row.bonus * 5))));
    }
    if (Name)
        Name->SetTerm(commander.Name);
    // This is the coloured portrait even for a commander not owned, so a card that can show one
    // must call UnLocked afterwards.
    if (Avatar)
        Avatar->SetSprite(commander.Avatar);
    if (Rank)
        Rank->SetText(std::to_string(commander.Rank));
}

void CommanderBase::UnLocked(bool value, const CommanderDataObject& commander) {
    if (Avatar)
        Avatar->SetSprite(value ? commander.Avatar : commander.AvatarBW);
}
