/*
 * Puts the sprite for the button's state on its image, with every change ending in Swap, which
 * needs both an image and a sprite.
 */
#include "flow/buttons/SpriteSwap.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Taldorin::UI {

void SpriteSwap::Describe(TypeBuilder<SpriteSwap>& type) {
    type.Base<ButtonBehaviour>();
    type.Field("NormalSprite", &SpriteSwap::NormalSprite);
    type.Field("HighlightedSprite", &SpriteSwap::HighlightedSprite);
    type.Field("PressedSprite", &SpriteSwap::PressedSprite);
    type.Field("DisabledSprite", &SpriteSwap::DisabledSprite);
    type.Field("SelectedSprite", &SpriteSwap::SelectedSprite);
}

Image* SpriteSwap::GetImage() const {
    return dynamic_cast<Image*>(Graphic.Get());
}

void SpriteSwap::Swap(Ref<Sprite> sprite) const {
    if (Image* image = GetImage(); image && sprite)
        image->SetSprite(sprite);
}

void SpriteSwap::SwapIfActive(Ref<Sprite> sprite) const {
    if (ButtonInteractable())
        Swap(sprite);
}

// Goes straight to Swap, because the disabled sprite has to appear just when the button is not
// interactable, which is when SwapIfActive does nothing.
void SpriteSwap::OnInteractable(bool value) {
    Swap(value ? GetNormalSprite() : DisabledSprite);
}

}
