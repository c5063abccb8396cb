/*
 * Shows the flag chosen in the parent vehicle's record and refreshes it whenever that record
 * changes; without a vehicle or record it shows Default.
 */
#include "combat/vehicles/Flag.h"

#include "combat/vehicles/CharacterShip.h"
#include "core/data/Database.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void Flag::Describe(TypeBuilder<Flag>& type) {
    type.Field("Default", &Flag::Default);
    type.Method("SetFlag", static_cast<void (Flag::*)(const std::string&)>(&Flag::SetFlag));
}

void Flag::OnWake() {
    rend = GetOwner().Find<MeshRenderer>();
}

void Flag::OnEnabled() {
    if (!_characterShip)
        _characterShip = GetOwner().FindInParents<CharacterShip>();
    if (_characterShip)
        _characterShip->OnShipStatsChanged.Add(this, [this] { SetFlag(); });
    // Catches up with record changes that happened while the flag was disabled and not listening.
    SetFlag();
}

void Flag::OnDisabled() {
    if (_characterShip)
        _characterShip->OnShipStatsChanged.RemoveAllOf(this);
}

void Flag::SetFlag() {
    if (_characterShip && _characterShip->HasShipStats())
        SetFlag(_characterShip->ShipStats().FlagId);
    else
        Show(Default);
}

void Flag::SetFlag(const std::string& id) {
    Ref<Texture> picture = Default;
    // An unknown id, or a flag without a texture, also ends up with the Default picture.
    if (id != "Default")
        if (const Found<Database::Flag> flag = Database::Instance().GetFlag(id); flag && flag->Texture)
            picture = flag->Texture;
    Show(picture);
}

void Flag::Show(const Ref<Texture>& picture) {
    // With no picture at all, the material keeps the texture it has.
    if (rend && picture)
        rend->OwnMaterial().SetTexture("_MainTex", picture);
}
