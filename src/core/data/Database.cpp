/*
 * Looks up the game's records by ID, type, name or position, and loads the assets of some of them
 * when they are first asked for. Such a record holds both a path and the asset; a getter finds the
 * record, fills the empty asset from the path and hands out a pointer to the record itself. These
 * pointers lead into the database's own lists, so they hold until the list is resized. Missions
 * and commanders are assets already and are given as references.
 */
#include "core/data/Database.h"

#include "core/data/ShipObject.h"

using namespace engine;
using Taldorin::Utility::UtilityFunctions;

namespace {

// An asset that is already set wins over the path, and a loaded one stays in the record, so later
// calls load nothing. If the load gives nothing, the next call tries again. An empty path leaves
// the asset as it is.
template <class T>
void Fill(Ref<T>& asset, const std::string& path, std::string_view name = {}) {
    if (!asset && !path.empty())
        asset = UtilityFunctions::GetAsset<T>(path, name);
}

/// Pictures go by the whole path, as a folder of them may also hold others.
void FillPicture(Ref<Sprite>& sprite, const std::string& path) {
    Fill(sprite, path, path);
}

// For records whose asset and path are called Prefab and Path. Found is a mere pointer, so
// although it is passed by value the loaded template lands in the database's record. A null entry
// passes through untouched.
template <class Entry>
Found<Entry> WithTemplate(Found<Entry> entry) {
    if (entry)
        Fill(entry->Prefab, entry->Path);
    return entry;
}

// Gives back what it was given, so that a lookup can be wrapped in it and in WithTemplate within
// one expression. The message may be a temporary string, which lives until that expression ends.
template <class T>
Found<T> Reported(Found<T> found, std::string_view message) {
    if (!found)
        LogError("{}", message);
    return found;
}

// Levels count from 1, and those below 1 are taken as 1. With 10 entries, level 10 gives index 9,
// and level 11 gives index 10, which is logged and yields null. An empty entry inside the list is
// returned as null without a message.
template <class T>
Ref<T> AtLevel(const std::vector<Ref<T>>& list, int level, std::string_view kind) {
    const size_t index = static_cast<size_t>(std::max(level - 1, 0));
    if (index < list.size())
        return list[index];
    LogError("Unable to find {}! Level: {} of {}", kind, level, list.size());
    return nullptr;
}

}

void Database::Projectile::Describe(TypeBuilder<Projectile>& type) {
    type.Field("Type", &Projectile::Type);
    type.Field("Shell", &Projectile::Shell);
    type.Field("HitEffect", &Projectile::HitEffect);
    // Has no path beside it, so GetProjectile does not load it: it must be linked in the record.
    type.Field("ProjectileData", &Projectile::ProjectileData);
    type.Field("Path", &Projectile::Path);
    type.Field("HitEffectPath", &Projectile::HitEffectPath);
}

void Database::Tank::Describe(TypeBuilder<Tank>& type) {
    type.Field("ID", &Tank::ID);
    type.Field("Prefab", &Tank::Prefab);
    type.Field("ShopItem", &Tank::ShopItem);
    type.Field("Path", &Tank::Path);
    type.Field("TankType", &Tank::TankType);
}

void Database::Enemy::Describe(TypeBuilder<Enemy>& type) {
    type.Field("Type", &Enemy::Type);
    type.Field("Prefab", &Enemy::Prefab);
    type.Field("Path", &Enemy::Path);
}

void Database::Gun::Describe(TypeBuilder<Gun>& type) {
    type.Field("ID", &Gun::ID);
    type.Field("Prefab", &Gun::Prefab);
    type.Field("Path", &Gun::Path);
}

void Database::Pickup::Describe(TypeBuilder<Pickup>& type) {
    type.Field("Type", &Pickup::Type);
    type.Field("Prefab", &Pickup::Prefab);
    type.Field("Path", &Pickup::Path);
}

void Database::Dialogue::Describe(TypeBuilder<Dialogue>& type) {
    type.Field("DialogueID", &Dialogue::DialogueID);
    type.Field("DialogueData", &Dialogue::DialogueData);
}

void Database::DialogueCharacter::Describe(TypeBuilder<DialogueCharacter>& type) {
    type.Field("DialogueCharacterID", &DialogueCharacter::DialogueCharacterID);
    type.Field("Name", &DialogueCharacter::Name);
    type.Field("Sprite", &DialogueCharacter::Sprite);
    type.Field("Path", &DialogueCharacter::Path);
}

void Database::Flag::Describe(TypeBuilder<Flag>& type) {
    type.Field("ID", &Flag::ID);
    type.Field("Icon", &Flag::Icon);
    type.Field("Texture", &Flag::Texture);
    // Path belongs to Icon and Path2 to Texture, as the loading in GetFlag shows.
    type.Field("Path", &Flag::Path);
    type.Field("Path2", &Flag::Path2);
    type.Field("FlagCat", &Flag::FlagCat);
}

void Database::Ship::Describe(TypeBuilder<Ship>& type) {
    type.Field("ID", &Ship::ID);
    type.Field("Prefab", &Ship::Prefab);
    type.Field("PlaceHolder", &Ship::PlaceHolder);
    type.Field("ShopItem", &Ship::ShopItem);
    type.Field("FactionType", &Ship::FactionType);
    type.Field("Path", &Ship::Path);
    // Spelt with a small h, unlike PlaceHolder above.
    type.Field("PlaceholderPath", &Ship::PlaceholderPath);
}

void Database::Describe(TypeBuilder<Database>& type) {
    type.Order(-500);
    type.Field("Projectiles", &Database::Projectiles);
    type.Field("Tanks", &Database::Tanks);
    type.Field("Enemies", &Database::Enemies);
    type.Field("Guns", &Database::Guns);
    type.Field("SpecialGuns", &Database::SpecialGuns);
    type.Field("Pickups", &Database::Pickups);
    type.Field("Dialogues", &Database::Dialogues);
    type.Field("DialogueCharacters", &Database::DialogueCharacters);
    type.Field("Flags", &Database::Flags);
    type.Field("Commanders", &Database::Commanders);
    type.Field("Missions", &Database::Missions);
    type.Field("SpecialMissions", &Database::SpecialMissions);
}

Ref<MissionDataObject> Database::GetMission(int level) const {
    return AtLevel(Missions, level, "Mission");
}

Ref<SpecialMissionDataObject> Database::GetSpecialMission(int level) const {
    return AtLevel(SpecialMissions, level, "SpecialMission");
}

// Compares the asset's own name, not the commander's Name field, which hides it and so makes the
// Asset:: qualifier necessary. Empty entries of the list are passed over.
Ref<CommanderDataObject> Database::GetCommander(std::string_view name) const {
    for (const Ref<CommanderDataObject>& commander : Commanders)
        if (commander && commander->Asset::Name() == name)
            return commander;
    LogError("Unable to find Commander!");
    return nullptr;
}

Found<Database::Gun> Database::GetGun(std::string_view id) {
    // Drops everything from the first "_d" on: "heavy_d3" becomes "heavy". Without "_d", find
    // gives npos and the whole id stays. An ID in Guns must therefore not contain "_d", or it
    // could not be matched. SpecialGuns are not searched.
    const std::string_view cut = id.substr(0, id.find("_d"));
    return WithTemplate(Reported(FindFirst(Guns, &Gun::ID, cut), fmt::format("Unable to find Gun! ID: {}", cut)));
}

Found<Database::Tank> Database::GetTank(std::string_view id) {
    return WithTemplate(Reported(FindFirst(Tanks, &Tank::ID, id), fmt::format("Unable to find Ship: {}", id)));
}

Found<Database::Tank> Database::GetTank(int index) {
    // Tested before the list is indexed, since operator[] checks nothing; a bad index becomes a
    // null record that is reported like a missing ID.
    const bool inside = index >= 0 && static_cast<size_t>(index) < Tanks.size();
    return WithTemplate(Reported(Found(inside ? &Tanks[static_cast<size_t>(index)] : nullptr),
                                 fmt::format("Unable to find Ship! Index: {} of {}", index, Tanks.size())));
}

// Reaches the data through the model: GetTank loads the template, the ShipObject on it is found,
// and its ShipData must be a PlayerShipData.
Ref<PlayerShipData> Database::GetTankData(int index) {
    const Found<Tank> tank = GetTank(index);
    // GetTank has logged this already.
    if (!tank)
        return nullptr;
    const Ref<ShipObject> model = tank->Prefab ? tank->Prefab->Find<ShipObject>() : nullptr;
    const Ref<PlayerShipData> data = model ? model->ShipData.As<PlayerShipData>() : nullptr;
    // One message covers a template that did not load, one without a ShipObject, and ship data of
    // another type.
    if (!data)
        LogError("The model of ship {} has no PlayerShipData", tank->ID);
    return data;
}

Found<Database::Enemy> Database::GetEnemy(TankType type) {
    return WithTemplate(Reported(FindFirst(Enemies, &Enemy::Type, type), "Unable to find Enemy!"));
}

Found<Database::Projectile> Database::GetProjectile(ProjectileType type) {
    // Has two assets, neither called Prefab, so it fills them here instead of through
    // WithTemplate.
    const Found<Projectile> found =
        Reported(FindFirst(Projectiles, &Projectile::Type, type), "Unable to find Projectile!");
    if (found) {
        Fill(found->Shell, found->Path);
        Fill(found->HitEffect, found->HitEffectPath);
    }
    return found;
}

Found<Database::Pickup> Database::GetPickup(PickupType type) {
    return WithTemplate(Reported(FindFirst(Pickups, &Pickup::Type, type), "Unable to find Pickup!"));
}

Ref<DialogueData> Database::GetDialogueData(std::string_view id) const {
    const Found<const Dialogue> found = FindFirst(Dialogues, &Dialogue::DialogueID, id);
    // A record without its data counts as missing too, which is why the message is logged here and
    // not by Reported.
    if (found && found->DialogueData)
        return found->DialogueData;
    LogError("Unable to find DialogueData!");
    return nullptr;
}

Found<Database::DialogueCharacter> Database::GetDialogueCharacter(DialogueCharacterID id) {
    const Found<DialogueCharacter> found =
        Reported(FindFirst(DialogueCharacters, &DialogueCharacter::DialogueCharacterID, id),
                 "Unable to find DialogueCharacter!");
    // Guards the record, as using a null Found throws.
    if (found)
        FillPicture(found->Sprite, found->Path);
    return found;
}

Found<Database::Flag> Database::GetFlag(std::string_view id) {
    // A missing flag is not logged, unlike the other lookups here; the caller just gets null.
    const Found<Flag> found = FindFirst(Flags, &Flag::ID, id);
    if (found) {
        FillPicture(found->Icon, found->Path);
        Fill(found->Texture, found->Path2);
    }
    return found;
}

// Loads the pictures of a whole list ahead of use, by the same rules as GetFlag does for one flag.
// It works on the list it is given, and flags that are already filled cost no load.
void Database::InitFlag(std::vector<Flag>& flags) {
    for (Flag& flag : flags) {
        FillPicture(flag.Icon, flag.Path);
        Fill(flag.Texture, flag.Path2);
    }
}
