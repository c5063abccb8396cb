/*
 * Builds a vehicle in a fixed order: database lookup, placing on the ground, saved record, model
 * copy, then weapon groups and guns. The spawned copy's ShipObject supplies the gun slots, and the
 * virtual steps supply what goes into each of them. The weapon groups gathered on the way are what
 * the special turret is later mounted on, so SetSpecialGun has mounts to use only after SpawnShip.
 * Skin and flag calls reach parts under SpawnParent and do nothing when it is unset.
 */
#include "combat/vehicles/CharacterShip.h"

#include "combat/vehicles/Flag.h"
#include "combat/vehicles/FlagSpawner.h"
#include "combat/vehicles/SetVehicleStats.h"
#include "combat/vehicles/ShipInfo.h"
#include "combat/vehicles/TrackMovement.h"
#include "combat/vehicles/VariableMaterials.h"
#include "combat/weapons/Fireable.h"
#include "combat/weapons/Gun.h"
#include "combat/weapons/TurretController.h"
#include "core/data/Database.h"
#include "core/data/PlayerShipData.h"
#include "core/data/ShipObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/terrain/Terrain.h"

using namespace engine;

void CharacterShip::Describe(TypeBuilder<CharacterShip>& type) {
    type.Base<Ship>();
    type.Field("SpawnParent", &CharacterShip::SpawnParent);
    type.Field("FireLayer", &CharacterShip::FireLayer);
    type.Method("SpawnShip", &CharacterShip::SpawnShip);
    type.Method("SetSkin", &CharacterShip::SetSkin);
    type.Method("SetFlag", &CharacterShip::SetFlag);
    type.Method("SetSpecialGun", &CharacterShip::SetSpecialGun);
}

Ref<SetVehicleStats> CharacterShip::setVehicleStats() {
    // The lookup is repeated on each call until it finds something, so a component added later is
    // still picked up.
    if (!_setVehicleStats)
        _setVehicleStats = GetOwner().Find<SetVehicleStats>();
    return _setVehicleStats;
}

void CharacterShip::SpawnShip(const std::string& id) {
    const Found<Database::Tank> tank = Database::Instance().GetTank(id);
    if (!tank || !tank->Prefab) {
        LogError("No data object was found with ID: {}", id);
        // Listeners are told even when nothing was built, so they must check ShipObject() before
        // using the model. The previous shipId is kept.
        OnShipSpawned.Raise();
        return;
    }
    shipId = id;
    StandOnTheGround();
    // The data comes from the template, before any copy exists, because Load reads Locked from it
    // when no record was saved.
    if (const Ref<::ShipObject> model = tank->Prefab->Find<::ShipObject>())
        data = model->ShipData;
    if (IsPlayerController())
        Load();
    InstantiateShip(*tank->Prefab);
    // InstantiateShip sets shipObject; a model without that component gets no weapon groups, but
    // the steps below still run.
    if (shipObject)
        InitializeShip(*shipObject);
    if (const Ref<TrackMovement> tracks = GetOwner().Find<TrackMovement>())
        tracks->Initialize();
    OnShipSpawned.Raise();
}

void CharacterShip::StandOnTheGround() {
    const Ref<Terrain> ground = GetWorld().Find<Terrain>();
    if (!ground)
        return;
    Vec3 at = GetTransform().Position();
    const float height = ground->HeightAt(at);
    // Only raises, never lowers: with the ground at 12, a vehicle at 10 moves to 12 and one at 15
    // stays in the air.
    if (at.y >= height)
        return;
    at.y = height;
    GetTransform().SetPosition(at);
    for (const Ref<Collider>& collider : GetOwner().FindAll<Collider>())
        collider->Reshape();
}

void CharacterShip::InstantiateShip(const SceneObject& model) {
    Transform& parent = SpawnParent ? *SpawnParent : GetTransform();
    SceneObject& copy = GetWorld().Spawn(model, parent);
    copy.GetTransform().SetLocalPosition(Vec3(0));
    copy.GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    copy.GetTransform().SetLocalScale(Vec3(1));
    // These references point into the copy and not the template, so the slots read later belong to
    // the model that stands in the world.
    shipObject = copy.Find<::ShipObject>();
    shipInfo = copy.Find<::ShipInfo>();
    SetShipLayer(copy);
}

void CharacterShip::InitializeShip(::ShipObject& model) {
    // A model without data keeps the data taken from the template and builds no weapon groups.
    if (!model.ShipData)
        return;
    data = model.ShipData;
    for (const GunSlot& slot : model.GunSlots) {
        Fireable& group = AddFireableComponent();
        // The group is kept even if its slot turns out to have no gun, so code walking Fireables()
        // can meet a group with an empty Guns list.
        _fireables.emplace_back(group);
        group.SlotType = slot.SlotType;
        group.Controllable = slot.Controllable;
        group.ProjectileType = GetProjectileForSlot(slot.SlotType);
        group.FireLayer = FireLayer;
        group.FireClips = SetSoundForSlot(slot.SlotType);
        const GunValues values = GetGunValues(slot.SlotType);
        group.SetGunValues(values.damage, values.fireRate, values.range, IsPlayerController());
        const Ref<SceneObject> gun = GetGunForSlot(slot.SlotType, slot.Controllable);
        if (!gun)
            continue;
        MountGuns(group, slot, *gun);
        // Comes after mounting, so the group is told once its Guns list is filled.
        group.OnMyGunUpdated();
    }
}

Ref<Gun> CharacterShip::CopyGun(const SceneObject& gun, const GunSlot& slot, size_t location) {
    // An empty location falls back to the vehicle's own object. The caller must keep the index
    // below the number of locations.
    Transform& parent = slot.Locations[location] ? *slot.Locations[location] : GetTransform();
    SceneObject& copy = GetWorld().Spawn(gun, parent);
    copy.GetTransform().SetLocalPosition(Vec3(0));
    copy.GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    copy.GetTransform().SetLocalScale(Vec3(1));
    const Ref<Gun> mounted = copy.Find<Gun>();
    // The limits may be fewer than the locations: with four locations and two limits, the guns at
    // indexes 2 and 3 keep the limits they came with.
    if (mounted && location < slot.RotationLimit.size())
        mounted->SetRotationLimit(slot.RotationLimit[location]);
    return mounted;
}

void CharacterShip::MountGuns(Fireable& group, const GunSlot& slot, const SceneObject& gun) {
    // Copies without a Gun component are left out of the group, so Guns may be shorter than
    // Locations and its indexes need not match theirs.
    for (size_t index = 0; index < slot.Locations.size(); ++index)
        if (const Ref<Gun> mounted = CopyGun(gun, slot, index)) {
            OnGunSpawned(*mounted);
            group.Guns.emplace_back(mounted);
        }
}

Ref<SceneObject> CharacterShip::GetGunForSlot(::SlotType /*slot*/, bool /*controllable*/) {
    // Reached once for each gun slot, so a kind of vehicle whose models have slots must override
    // this; one without slots never gets here.
    throw std::logic_error(fmt::format("{} does not say which guns it mounts", GetOwner().Name()));
}

Fireable& CharacterShip::AddFireableComponent() {
    return GetOwner().Add<Fireable>();
}

std::vector<Ref<AudioClip>> CharacterShip::FireSoundsOf(::ProjectileType type) {
    const Found<Database::Projectile> shell = Database::Instance().GetProjectile(type);
    if (!shell || !shell->ProjectileData)
        return {};
    return shell->ProjectileData->FireSounds;
}

std::string CharacterShip::GunIdOfModel() const {
    return shipObject && shipObject->ShipData ? shipObject->ShipData->Name() : std::string();
}

const GunSlot* CharacterShip::FirstSlotOfType(::SlotType slot) const {
    if (!shipObject)
        return nullptr;
    for (const GunSlot& each : shipObject->GunSlots)
        if (each.SlotType == slot)
            return &each;
    return nullptr;
}

// Pairs the first weapon group of the type with the first slot of that type, so when two slots
// share a type only the first is swapped. If either is absent, the old guns stay.
void CharacterShip::SetGunForSlot(::SlotType slot, const SceneObject& gun) {
    Ref<Fireable> group;
    for (const Ref<Fireable>& each : GetOwner().FindAll<Fireable>())
        if (!group && each->SlotType == slot)
            group = each;
    const GunSlot* gunSlot = FirstSlotOfType(slot);
    if (!group || !gunSlot)
        return;
    // The old guns are destroyed before the list is cleared, because the list is what leads to
    // them here.
    for (const Ref<Gun>& old : group->Guns)
        if (old)
            old->GetOwner().Destroy();
    group->Guns.clear();
    for (size_t index = 0; index < gunSlot->Locations.size(); ++index)
        if (const Ref<Gun> mounted = CopyGun(gun, *gunSlot, index)) {
            // A swapped gun starts level with the world, whatever its mount's lean.
            mounted->GetTransform().SetRotation(Quat(1, 0, 0, 0));
            mounted->SetParent(GetTransform());
            group->Guns.emplace_back(mounted);
        }
}

// A null stats pointer saves the vehicle's own record. Saving another one leaves shipStats as it
// was, yet listeners are still told.
void CharacterShip::Save(const std::string& id, const ::ShipStats* stats) {
    (stats ? *stats : shipStats).Save(id);
    ShipStatsChanged();
}

void CharacterShip::Load(const std::string& id) {
    // Set even when nothing was saved, since the defaults below count as a record too; Flag relies
    // on this to choose between FlagId and its default picture.
    hasShipStats = true;
    if (std::optional<::ShipStats> saved = ShipStats::Load(id)) {
        shipStats = std::move(*saved);
        return;
    }
    shipStats = CreateDefaultShipsStats(false);
    // Without a saved record, the vehicle's data decides whether it starts unlocked; other kinds
    // of data leave the default value.
    if (const Ref<PlayerShipData> playerData = data.As<PlayerShipData>())
        shipStats.Unlocked = !playerData->Locked;
}

::ShipStats CharacterShip::CreateDefaultShipsStats(bool fullyUpgraded) {
    ::ShipStats stats;
    for (const UpgradeSlotType slot :
         {UpgradeSlotType::PrimairyGun, UpgradeSlotType::SecondaryGun, UpgradeSlotType::Armor, UpgradeSlotType::Speed})
        stats.Upgrades.push_back({fullyUpgraded ? ShipStats::MaxLevel : 0, slot});
    return stats;
}

void CharacterShip::SetSkin(const std::string& id) {
    if (!SpawnParent)
        return;
    const Ref<PlayerShipData> playerData = data.As<PlayerShipData>();
    // The parts are given a null pointer when the data is not a PlayerShipData.
    for (const Ref<VariableMaterials>& part : SpawnParent->GetOwner().FindAllInChildren<VariableMaterials>())
        part->SetSkin(playerData.Get(), id);
}

void CharacterShip::SetFlag(const std::string& id) {
    if (!SpawnParent)
        return;
    for (const Ref<Flag>& flag : SpawnParent->GetOwner().FindAllInChildren<Flag>())
        flag->SetFlag(id);
}

void CharacterShip::SpawnFlag() {
    flagSpawner = GetOwner().FindInChildren<FlagSpawner>();
    if (flagSpawner)
        flagSpawner->SpawnFlag();
}

void CharacterShip::SetSpecialGun(const std::string& id) {
    // Asking for the current id again changes nothing, so turrets are not rebuilt for guns that
    // were mounted since.
    if (id == specialGunId)
        return;
    // Stored before the lookup, so an unknown id still removes the old turrets, and repeating that
    // id does not search again.
    specialGunId = id;
    for (const Ref<SceneObject>& old : specialGuns)
        if (old)
            old->Destroy();
    specialGuns.clear();
    if (id.empty())
        return;
    Ref<SpecialGun> special;
    for (const Ref<SpecialGun>& each : Database::Instance().SpecialGuns)
        if (!special && each && each->ID == id)
            special = each;
    if (!special)
        return;
    specialGunType = special->TurretType;
    const Ref<SceneObject> turret = special->Prefab.Value();
    if (!turret)
        return;
    // One turret goes on each mount of each gun: two guns with two mounts apiece give four
    // turrets.
    for (const Ref<Fireable>& group : _fireables)
        for (const Ref<Gun>& gun : group->Guns)
            for (const Ref<Transform>& mount : gun->SpecialGunSpawnPoint) {
                if (!mount)
                    continue;
                SceneObject& copy = GetWorld().Spawn(*turret, mount);
                copy.GetTransform().SetLocalPosition(Vec3(0));
                copy.GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
                specialGuns.emplace_back(copy);
                const Ref<TurretController> controller = copy.FindInChildren<TurretController>();
                // A copy without a controller is already in specialGuns, so the next change of id
                // removes it with the others.
                if (!controller)
                    continue;
                controller->ProjectileType = special->ProjectileType;
                controller->SpecialGun = special;
                controller->TurretType = special->TurretType;
                controller->FireClips = FireSoundsOf(special->ProjectileType);
                controller->SetGunValues(special->CalculateDamage(), special->CalculateFireRate(), 0,
                                         IsPlayerController());
            }
}
