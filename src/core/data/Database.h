#pragma once

#include "core/base/Found.h"
#include "core/base/Singleton.h"
#include "core/data/CommanderDataObject.h"
#include "core/data/DialogueData.h"
#include "core/data/MissionDataObject.h"
#include "core/data/PlayerShipData.h"
#include "core/data/ProjectileData.h"
#include "core/data/SpecialGun.h"
#include "engine/render/Texture.h"

/// The catalogue of the game's content, which every part asks by id, type or level. Entries may name their templates
/// and pictures by path only; a lookup then loads them on first use and keeps them. Lookups give the stored entry,
/// which callers read but do not change; one that finds nothing logs an error and gives none.
class Database : public Taldorin::Singleton<Database> {
public:
    struct Projectile {
        ProjectileType Type = ProjectileType::None;
        engine::Ref<engine::SceneObject> Shell;
        engine::Ref<engine::SceneObject> HitEffect;
        engine::Ref<::ProjectileData> ProjectileData;
        std::string Path;
        std::string HitEffectPath;

        static void Describe(engine::TypeBuilder<Projectile>& type);
    };

    /// A vehicle that the player can drive. Its id is also the key of its saved record.
    struct Tank {
        std::string ID;

        /// Carries a ShipObject.
        engine::Ref<engine::SceneObject> Prefab;

        /// Shown in the garage.
        bool ShopItem = false;
        std::string Path;
        ::TankType TankType = ::TankType::None;

        static void Describe(engine::TypeBuilder<Tank>& type);
    };

    struct Enemy {
        TankType Type = TankType::None;
        engine::Ref<engine::SceneObject> Prefab;
        std::string Path;

        static void Describe(engine::TypeBuilder<Enemy>& type);
    };

    struct Gun {
        std::string ID;
        engine::Ref<engine::SceneObject> Prefab;
        std::string Path;

        static void Describe(engine::TypeBuilder<Gun>& type);
    };

    struct Pickup {
        PickupType Type = PickupType::Repair;
        engine::Ref<engine::SceneObject> Prefab;
        std::string Path;

        static void Describe(engine::TypeBuilder<Pickup>& type);
    };

    struct Dialogue {
        std::string DialogueID;
        engine::Ref<::DialogueData> DialogueData;

        static void Describe(engine::TypeBuilder<Dialogue>& type);
    };

    /// Who speaks in dialogues: a name and a portrait.
    struct DialogueCharacter {
        ::DialogueCharacterID DialogueCharacterID = ::DialogueCharacterID::Narrator;
        std::string Name;
        engine::Ref<engine::Sprite> Sprite;
        std::string Path;

        static void Describe(engine::TypeBuilder<DialogueCharacter>& type);
    };

    /// A flag for the vehicles: its icon in the shop and the texture of its cloth.
    struct Flag {
        std::string ID;
        engine::Ref<engine::Sprite> Icon;
        engine::Ref<engine::Texture> Texture;
        std::string Path;
        std::string Path2;
        FlagCategory FlagCat = FlagCategory::National;

        static void Describe(engine::TypeBuilder<Flag>& type);
    };

    /// A model that swaps for a light stand-in while it is out of sight. No list here holds one.
    struct Ship {
        std::string ID;
        engine::Ref<engine::SceneObject> Prefab;
        engine::Ref<engine::SceneObject> PlaceHolder;
        bool ShopItem = false;
        ::FactionType FactionType = ::FactionType::None;
        std::string Path;
        std::string PlaceholderPath;

        static void Describe(engine::TypeBuilder<Ship>& type);
    };

    std::vector<Projectile> Projectiles;
    std::vector<Tank> Tanks;
    std::vector<Enemy> Enemies;
    std::vector<Gun> Guns;
    std::vector<engine::Ref<SpecialGun>> SpecialGuns;
    std::vector<Pickup> Pickups;
    std::vector<Dialogue> Dialogues;
    std::vector<DialogueCharacter> DialogueCharacters;
    std::vector<Flag> Flags;
    std::vector<engine::Ref<CommanderDataObject>> Commanders;
    std::vector<engine::Ref<MissionDataObject>> Missions;
    std::vector<engine::Ref<SpecialMissionDataObject>> SpecialMissions;

    static void Describe(engine::TypeBuilder<Database>& type);

    /// Levels count from 1; 0 and below give the first.
    engine::Ref<MissionDataObject> GetMission(int level) const;
    engine::Ref<SpecialMissionDataObject> GetSpecialMission(int level) const;

    /// By the asset's own name, not its Name field.
    engine::Ref<CommanderDataObject> GetCommander(std::string_view name) const;

    /// An id with "_d" in it is cut there, so that a vehicle's data asset named after its gun finds that gun.
    Found<Gun> GetGun(std::string_view id);
    Found<Tank> GetTank(std::string_view id);
    Found<Tank> GetTank(int index);

    /// The figures of the player's vehicle at that index; none, with an error, for a template without them.
    engine::Ref<PlayerShipData> GetTankData(int index);
    Found<Enemy> GetEnemy(TankType type);
    Found<Projectile> GetProjectile(ProjectileType type);
    Found<Pickup> GetPickup(PickupType type);
    engine::Ref<DialogueData> GetDialogueData(std::string_view id) const;
    Found<DialogueCharacter> GetDialogueCharacter(DialogueCharacterID id);

    /// Logs nothing when there is no such flag.
    Found<Flag> GetFlag(std::string_view id);

    /// Loads the icons and textures that the flags name by path only.
    static void InitFlag(std::vector<Flag>& flags);
};
