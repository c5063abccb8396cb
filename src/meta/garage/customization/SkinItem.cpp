/*
 * Draws one row from values that the owning list hands in; it keeps no entry, price or ownership
 * of its own, and the list attaches the click handlers. Each setter skips a part that is not
 * assigned, so a template may leave parts out.
 */
#include "meta/garage/customization/SkinItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

namespace Taldorin::Customization {

void SkinItem::Describe(TypeBuilder<SkinItem>& type) {
    type.Field("PriceText", &SkinItem::PriceText);
    type.Field("SkinImage", &SkinItem::SkinImage);
    type.Field("CurrencyIcon", &SkinItem::CurrencyIcon);
    type.Field("EquipButton", &SkinItem::EquipButton);
    type.Field("PreviewButton", &SkinItem::PreviewButton);
    type.Field("SelectedButton", &SkinItem::SelectedButton);
    type.Field("SkinImageButton", &SkinItem::SkinImageButton);
    type.Field("Equipped", &SkinItem::Equipped);
    type.Field("Selected", &SkinItem::Selected);
    type.Field("Unlocked", &SkinItem::Unlocked);
}

void SkinItem::SetIcon(Ref<Sprite> sprite) {
    if (SkinImage)
        SkinImage->SetSprite(sprite);
}

// Draws on the same image as SetIcon, so the list calls one or the other for an entry.
void SkinItem::SetPicture(Ref<Texture> picture) {
    if (SkinImage)
        SkinImage->SetPicture(picture);
}

// Sets all three buttons on each call, because a reused row must also lose the button of its
// former state.
void SkinItem::SetState(ButtonLocked state) {
    if (EquipButton)
        EquipButton->GetOwner().SetActive(state == ButtonLocked::Equip);
    if (PreviewButton)
        PreviewButton->GetOwner().SetActive(state == ButtonLocked::Preview);
    if (SelectedButton)
        SelectedButton->GetOwner().SetActive(state == ButtonLocked::Selected);
}

void SkinItem::SetPrice(int price) {
    if (PriceText)
        PriceText->SetText(std::to_string(price));
}

void SkinItem::SetCurrencyIcon(Ref<Sprite> sprite) {
    if (CurrencyIcon)
        CurrencyIcon->SetSprite(sprite);
}

}
