/*
 * Keeps labels and flag images in step with the garage's current vehicle, by listening to the
 * menu's OnItemChanged from the first frame until destruction.
 */
#include "meta/garage/widgets/CurrentShipUI.h"

#include "core/data/ShipDataObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "meta/garage/GarageMenu.h"

using namespace engine;

void CurrentShipUI::Describe(TypeBuilder<CurrentShipUI>& type) {
    type.Field("NameTexts", &CurrentShipUI::NameTexts);
    type.Field("Flags", &CurrentShipUI::Flags);
}

void CurrentShipUI::OnFirstFrame() {
    _garageMenu = Taldorin::Garage::GarageMenu::Find();
    if (!_garageMenu)
        return;
    _garageMenu->OnItemChanged.Add(this, &CurrentShipUI::OnItemChanged);
    // The event only tells of later changes, so the vehicle already on show is written here.
    OnItemChanged();
}

void CurrentShipUI::OnDestroyed() {
    if (_garageMenu)
        _garageMenu->OnItemChanged.Remove(this, &CurrentShipUI::OnItemChanged);
}

// Without a vehicle or its data, the previous name and flag stay. Empty slots in either list are
// skipped.
void CurrentShipUI::OnItemChanged() {
    const Ref<GaragePlayer> shown = _garageMenu ? _garageMenu->CurrentItem() : nullptr;
    const Ref<ShipDataObject> data = shown ? shown->Data() : nullptr;
    if (!data)
        return;
    for (const Ref<Label>& text : NameTexts)
        if (text)
            text->SetText(data->DisplayName());
    for (const Ref<Image>& flag : Flags)
        if (flag)
            flag->SetSprite(data->UIFlag);
}
