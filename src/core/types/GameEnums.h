#pragma once

// The kinds of things that the whole game shares. Saves hold both their names and their values, so neither may change.

/// Where on a vehicle's model a group of guns is mounted.
enum class SlotType {
    MainGunsA1,
    MainGunsA2,
    SideGunsB,
    SideGunsC,
    SideGunsD,
    JPMainGunsA1,
    JPMainGunsA2,
    JPSideGunsB1,
    JPSideGunsB2,
    JPSideGunsC,
    JPSideGunsD,
    GerGunsA,
    GerGunsB,
    GerGunsC
};

/// The primary guns are those that the player aims; the secondary ones fire by themselves.
enum class UpgradeSlotType { PrimairyGun, SecondaryGun, Armor, Speed };

enum class SpecialType { Repair, Torpedo, Missile, Airstrike, Flamethrower };

enum class PickupType { Repair, DamageIncrease, Speed, Gold, Cash, Torpedo, Missile, Airstrike, Flamethrower };

enum class TurretType {
    None,
    MachineGun_1,
    MachineGun_2,
    HomingRocket_1,
    HomingRocket_2,
    GrenadeLauncher_1,
    GrenadeLauncher_2
};

enum class ProjectileType {
    None,
    Cannons,
    SmallCannons,
    FlakCannon,
    Torpedo,
    HomingMissile,
    MachineGun,
    Flamethrower,
    TurretRocket,
    TurretGrenade,
    GlowingFlankCannon
};

/// A member's name is also the vehicle's id in the database and in the save.
enum class TankType {
    German_Panther,
    German_PanzerIII,
    German_PanzerIV,
    Russian_KV1,
    Russian_T34_76,
    Russian_T34_85,
    UK_Cromwell,
    USA_M4_Sherman,
    USA_M4_EasyEight,
    USA_M24_Chaffee,
    German_PanzerIII_Gold,
    Russian_T34_76_Gold,
    USA_M4_EasyEight_Gold,
    None,
    UK_Crocodile,
    Boss_Assault_Cannon,
    Boss_CometStrike,
    Boss_Demolisher,
    Boss_Leviathan,
    Mech_Spider_Lt,
    Mech_Walker_Hvy,
    Mech_Tracks_Lvl3,
    Mech_Transformer_Hvy,
    Mech_Hvy_Lvl3,
    Mech_Tracks_lvl1,
    Boss_Mech_Transformer_Hvy,
    Boss_Mech_Walker_Hvy,
    Boss_Mech_Tracks_lvl1,
    Mech_DLC1,
    Mech_DLC2,
    Mech_DLC3,
    Mech_DLC4
};

/// Gold and cash.
enum class CurrencyType { HardCurrency, SoftCurrency };

/// How the player turns the camera.
enum class ControlType { Tilt, Touch };

/// How the player drives.
enum class ThrottleType { Paddels, Joystick };

enum class DifficultyType { Normal, Hard, Veteran };

enum class FactionType { None, All, Allies, Axis };

enum class FlagCategory { National, Special, Default };

enum class DialogueCharacterID { Narrator, Soldier, MajorElinTarvask };

/// The sound channels. Their names are also those of the mixer's groups.
enum class SoundType { Music, FX, UI, Voice };

enum class Language { Chinese, English };
