/*
 * Builds the turntable vehicle by letting CharacterShip do each spawning step first and then
 * stilling what it made: guns, flag and turret. An upgrade row then calls CreateNewSet, which
 * gathers the renderers of one part and either swaps in a pulsing material or puts the old one
 * back. OnFrame advances the timer behind the pulse and writes it to the highlight materials made
 * so far.
 */
#include "meta/garage/GaragePlayer.h"

#include "combat/vehicles/FlagSpawner.h"
#include "combat/vehicles/ShipInfo.h"
#include "combat/weapons/Fireable.h"
#include "combat/weapons/Gun.h"
#include "core/data/Database.h"
#include "core/data/PlayerShipData.h"
#include "core/data/ShipObject.h"
#include "engine/behavior/BehaviorTree.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

using namespace engine;

void GaragePlayer::Describe(TypeBuilder<GaragePlayer>& type) {
    type.Base<CharacterShip>();
    type.Field("selectedShader", &GaragePlayer::selectedShader);
    type.Field("LockedShader", &GaragePlayer::LockedShader);
    type.Method("ResetAllMaterials", &GaragePlayer::ResetAllMaterials);
}

// The base call comes first, because the body's material and the guns can be read only once it has
// built them.
void GaragePlayer::SpawnShip(const std::string& id) {
    CharacterShip::SpawnShip(id);
    if (const Ref<::ShipInfo> info = ShipInfo(); info && info->MeshRenderer)
        _defaultShipMaterial = info->MeshRenderer->GetMaterial();
    for (const Ref<Fireable>& group : Fireables())
        for (const Ref<Gun>& gun : group->Guns)
            if (gun)
                gun->LockRotation = true;
}

// A record of another type is logged but does not stop the build. PlayerShipData() is then empty,
// and callers such as the stat bars test for that before they read it.
void GaragePlayer::InitializeShip(::ShipObject& model) {
    CharacterShip::InitializeShip(model);
    playerShipData = model.ShipData.As<::PlayerShipData>();
    if (!playerShipData)
        LogError("Player {} ship does not have PlayerShipData:", ShipID());
    SpawnFlag();
    SetSpecialGun(ShipStats().SpecialGunId);
}

Ref<SceneObject> GaragePlayer::GetGunForSlot(::SlotType slot, bool controllable) {
    const UpgradeSlotType upgrade = controllable ? UpgradeSlotType::PrimairyGun : UpgradeSlotType::SecondaryGun;
    const Found<const UpgradeSlotInfo> saved = std::as_const(*this).ShipStats().GetUpgrade(upgrade);
    return GetGunForSlot(slot, controllable, saved ? saved->Level : 0);
}

Ref<SceneObject> GaragePlayer::GetGunForSlot(::SlotType slot, bool /*controllable*/, int /*level*/) {
    if (!FirstSlotOfType(slot))
        return nullptr;
    const Found<Database::Gun> gun = Database::Instance().GetGun(GunIdOfModel());
    return gun ? gun->Prefab : nullptr;
}

void GaragePlayer::SpawnFlag() {
    CharacterShip::SpawnFlag();
    if (flagSpawner)
        flagSpawner->DisableFlagPhysics();
}

void GaragePlayer::SetSpecialGun(const std::string& id) {
    CharacterShip::SetSpecialGun(id);
    for (const Ref<Fireable>& group : Fireables())
        for (const Ref<Gun>& gun : group->Guns)
            if (gun)
                if (const Ref<BehaviorTree> tree =
                        gun->GetOwner().FindInChildren<BehaviorTree>(Search::IncludeInactive))
                    tree->SetEnabled(false);
}

// The level is ignored, since the highlight looks the same at each one. Ending the highlight of a
// part that was not lit changes nothing, because Restore finds no remembered material. Slots
// without a case only restart the timer.
void GaragePlayer::CreateNewSet(UpgradeSlotType slot, int /*level*/, bool selected) {
    switch (slot) {
    case UpgradeSlotType::PrimairyGun:
        selected ? Highlight(GunRenderers(), SeletedGunMaterial()) : Restore(GunRenderers());
        break;
    case UpgradeSlotType::Armor:
        selected ? Highlight(ShipRenderers(), ShipSeletedMaterial()) : Restore(ShipRenderers());
        break;
    case UpgradeSlotType::Speed:
        selected ? Highlight(TrackRenderers(), ShipSeletedMaterial()) : Restore(TrackRenderers());
        break;
    default: break;
    }
    timer = 0;
}

// Makes the material on first use and leaves it owned by the slot. The texture is set at each call
// rather than once, because the gun material is shared between vehicles and may still carry the
// texture of the one lit before.
Ref<Material> GaragePlayer::MakeHighlight(std::unique_ptr<Material>& slot) const {
    if (!slot)
        slot = Material::Make(selectedShader);
    if (_defaultShipMaterial)
        slot->SetTexture("_MainTex", _defaultShipMaterial->GetTexture("_MainTex"));
    return slot.get();
}

Ref<Material> GaragePlayer::SeletedGunMaterial() {
    return MakeHighlight(_seletedGunMaterial);
}

Ref<Material> GaragePlayer::ShipSeletedMaterial() {
    return MakeHighlight(_seletedShipMaterial);
}

// The cosine runs from 1 to -1, so adding 1 and halving twice keeps the result between 0 and 0.5.
// At timer 0 it is 0.5, at pi/4 it is 0.25 and at pi/2 it is 0.
float GaragePlayer::Blend() const {
    return (std::cos(2 * timer) + 1) * 0.5f * 0.5f;
}

void GaragePlayer::OnFrame() {
    CharacterShip::OnFrame();
    timer += DeltaTime();
    for (Material* made : {_seletedGunMaterial.get(), _seletedShipMaterial.get()})
        if (made)
            made->SetFloat("_blend", Blend());
}

GaragePlayer::Renderers GaragePlayer::GunRenderers() const {
    Renderers found;
    for (const Ref<Fireable>& group : Fireables())
        for (const Ref<Gun>& gun : group->Guns)
            if (gun)
                for (const Ref<SceneObject>& barrel : gun->Barrels)
                    if (barrel)
                        for (const Ref<MeshRenderer>& each :
                             barrel->FindAllInChildren<MeshRenderer>(Search::IncludeInactive))
                            found.push_back(each);
    return found;
}

GaragePlayer::Renderers GaragePlayer::ShipRenderers() const {
    return GetOwner().FindAllInChildren<MeshRenderer>(Search::IncludeInactive);
}

// Speed lights the single renderer that ShipInfo names, the same one whose material became the
// default.
GaragePlayer::Renderers GaragePlayer::TrackRenderers() const {
    const Ref<::ShipInfo> info = ShipInfo();
    if (!info || !info->MeshRenderer)
        return {};
    return {info->MeshRenderer};
}

void GaragePlayer::Highlight(const Renderers& renderers, Ref<Material> material) {
    if (!material)
        return;
    for (const Ref<MeshRenderer>& each : renderers) {
        if (!each)
            continue;
        // Only the first highlight remembers, so that one over another still gives back the part's own look.
        ownMaterials.try_emplace(each.Get(), each, each->GetMaterial());
        each->SetMaterial(material);
    }
}

// The entry is dropped once the part has its material back, so the next highlight remembers
// whatever the part wears by then rather than an outdated look.
void GaragePlayer::Restore(const Renderers& renderers) {
    for (const Ref<MeshRenderer>& each : renderers) {
        const auto found = ownMaterials.find(each.Get());
        if (found == ownMaterials.end())
            continue;
        if (each)
            each->SetMaterial(found->second.second);
        ownMaterials.erase(found);
    }
}
