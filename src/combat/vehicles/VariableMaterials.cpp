/*
 * Paints the listed renderers with a skin's material. On the first frame it takes the skin from
 * the ship found among the parents; SetSkin can also be called directly to change it later.
 */
#include "combat/vehicles/VariableMaterials.h"

#include "combat/vehicles/CharacterShip.h"
#include "core/data/PlayerShipData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void VariableMaterials::Describe(TypeBuilder<VariableMaterials>& type) {
    type.Field("Renderers", &VariableMaterials::Renderers);
    type.Field("IsTurret", &VariableMaterials::IsTurret);
}

void VariableMaterials::OnFirstFrame() {
    _player = GetOwner().FindInParents<CharacterShip>();
    if (_player && _player->HasShipStats())
        SetSkin(_player->Data().As<PlayerShipData>().Get(), _player->ShipStats().SkinId);
}

void VariableMaterials::SetSkin(const PlayerShipData* data, const std::string& id) {
    if (!data)
        return;
    const Found<const Skin> skin = data->GetSkin(id);
    if (!skin)
        return;
    const Ref<Material> material = IsTurret ? skin->TurretMaterial : skin->SkinMaterial;
    // The model's own paint is saved once, before the first change. Missing renderers get an empty
    // entry so that both lists share their indexes; Renderers must therefore keep its length and
    // order from here on.
    if (ownPaint.empty())
        for (const Ref<MeshRenderer>& renderer : Renderers)
            ownPaint.push_back(renderer ? renderer->GetMaterial() : nullptr);
    for (size_t index = 0; index < Renderers.size(); ++index)
        if (const Ref<MeshRenderer>& renderer = Renderers[index])
            renderer->SetMaterial(material ? material : ownPaint[index]);
}
