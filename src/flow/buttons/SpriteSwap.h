#pragma once

#include "flow/buttons/ButtonBehaviour.h"

namespace engine {
class Image;
class Sprite;
}

namespace Taldorin::UI {

/// Shows another sprite on the button's image for each state, at once. A state without a sprite keeps the one
/// shown, and a button whose graphic is no image is left alone.
class SpriteSwap : public ButtonBehaviour {
public:
    engine::Ref<engine::Sprite> NormalSprite;
    engine::Ref<engine::Sprite> HighlightedSprite;
    engine::Ref<engine::Sprite> PressedSprite;
    engine::Ref<engine::Sprite> DisabledSprite;
    engine::Ref<engine::Sprite> SelectedSprite;

    static void Describe(engine::TypeBuilder<SpriteSwap>& type);

    void OnInteractable(bool value) override;
    void OnSelected() override { SwapIfActive(GetNormalSprite()); }
    void OnPointerClick(const engine::PointerEvent& /*pointer*/) override { SwapIfActive(GetNormalSprite()); }
    void OnPointerDown(const engine::PointerEvent& /*pointer*/) override { SwapIfActive(PressedSprite); }
    void OnPointerEnter(const engine::PointerEvent& /*pointer*/) override { SwapIfActive(HighlightedSprite); }
    void OnPointerExit(const engine::PointerEvent& /*pointer*/) override { SwapIfActive(GetNormalSprite()); }
    void OnPointerUp(const engine::PointerEvent& /*pointer*/) override { SwapIfActive(GetNormalSprite()); }

    engine::Ref<engine::Sprite> GetNormalSprite() const { return ButtonSelected() ? SelectedSprite : NormalSprite; }

private:
    engine::Image* GetImage() const;
    void SwapIfActive(engine::Ref<engine::Sprite> sprite) const;
    void Swap(engine::Ref<engine::Sprite> sprite) const;
};

}
