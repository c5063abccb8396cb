/*
 * Feeds the current vehicle's skins into the paged list, and puts the recorded skin back on
 * closing.
 */
#include "meta/garage/customization/SkinUI.h"

#include "core/data/PlayerShipData.h"
#include "meta/garage/GarageMenu.h"

using namespace engine;

namespace Taldorin::Customization {

void SkinUI::Describe(TypeBuilder<SkinUI>& type) {
    type.Base<CustomizationUI>();
}

void SkinUI::OnDisabled() {
    CustomizationUI::OnDisabled();
    PutSavedSkinBack();
}

int SkinUI::EntryCount() const {
    return _playerShipData ? static_cast<int>(_playerShipData->Skins.size()) : 0;
}

CustomizationUI::Entry SkinUI::EntryAt(int index) const {
    // Callers must check EntryCount first: it is 0 without vehicle data, which keeps this line
    // from using a null reference.
    Skin& skin = _playerShipData->Skins.at(index);
    Entry entry{skin.Id, skin.Sprite.Value(), nullptr, skin.Cost, CurrencyType::HardCurrency};
    // Without a picture of its own a skin shows its paint, and the default one the vehicle's own.
    if (!entry.icon) {
        if (skin.SkinMaterial)
            entry.picture = skin.SkinMaterial->GetTexture("_MainTex");
        else if (_garagePlayer && _garagePlayer->defaultShipMaterial())
            entry.picture = _garagePlayer->defaultShipMaterial()->GetTexture("_MainTex");
    }
    // Icon and picture can both still be null here, when neither the skin nor the vehicle has a
    // material.
    return entry;
}

void SkinUI::TryOn(const std::string& id) {
    if (_garagePlayer)
        _garagePlayer->SetSkin(id);
}

}
