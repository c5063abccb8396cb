/*
 * Drives the look and the click of one reward card. Setstate stores the state and switches the
 * card's parts to match, and the small setters fill in texts and icon independently of it. A click
 * passes on to the OnClick callback only in the UnLocked state. The button is subscribed while the
 * card is enabled and released when it is disabled.
 */
#include "meta/gem_mine/GemMineCollectButton.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"
#include "meta/rewards/CardGlow.h"

using namespace engine;

namespace Taldorin::GemMine {

namespace {

// Works for labels and images alike by switching the object that owns the part; an unassigned part
// is skipped.
template <class Part>
void Show(const Ref<Part>& part, bool shown) {
    if (part)
        part->GetOwner().SetActive(shown);
}

void Write(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}

void GemMineCollectButton::Describe(TypeBuilder<GemMineCollectButton>& type) {
    type.Field("CollectText", &GemMineCollectButton::CollectText);
    type.Field("CollectedText", &GemMineCollectButton::CollectedText);
    type.Field("GemAmountText", &GemMineCollectButton::GemAmountText);
    type.Field("ItemNameText", &GemMineCollectButton::ItemNameText);
    type.Field("ItemAmountText", &GemMineCollectButton::ItemAmountText);
    type.Field("GoldAmountText", &GemMineCollectButton::GoldAmountText);
    type.Field("BlackAndWhiteOverlay", &GemMineCollectButton::BlackAndWhiteOverlay);
    type.Field("LockImage", &GemMineCollectButton::LockImage);
    type.Field("GemIcon", &GemMineCollectButton::GemIcon);
    type.Field("Icon", &GemMineCollectButton::Icon);
    type.Field("Glow", &GemMineCollectButton::Glow);
    type.Field("Button", &GemMineCollectButton::Button);
    type.Method("OnButtonClick", &GemMineCollectButton::OnButtonClick);
}

void GemMineCollectButton::OnEnabled() {
    // The glow starts hidden, so a state that should show it has to be set after enabling.
    Show(Glow, false);
    if (Button)
        Button->onClick.Add(this, &GemMineCollectButton::OnButtonClick);
}

void GemMineCollectButton::OnDisabled() {
    if (Button)
        Button->onClick.Remove(this, &GemMineCollectButton::OnButtonClick);
}

// Locked shows the collect text, padlock, overlay and gem icon; UnLocked shows the item name and
// glow; Collected shows the collected text and glow. The icon is on in all three.
void GemMineCollectButton::Setstate(RewardState state) {
    currentState = state;
    const bool locked = state == RewardState::Locked;
    Show(CollectedText, state == RewardState::Collected);
    Show(ItemNameText, state == RewardState::UnLocked);
    Show(Glow, !locked);
    Show(CollectText, locked);
    Show(Icon, true);
    Show(LockImage, locked);
    Show(BlackAndWhiteOverlay, locked);
    Show(GemIcon, locked);
}

void GemMineCollectButton::PlayGlowEffect() {
    CardGlow::Play(*this, Glow, glow);
}

void GemMineCollectButton::SetGemAmount(int amount) {
    Write(GemAmountText, std::to_string(amount));
}

void GemMineCollectButton::SetItemAmountText(const std::string& text) {
    Write(ItemAmountText, text);
}

void GemMineCollectButton::SetName(const std::string& text) {
    Write(ItemNameText, text);
}

void GemMineCollectButton::SetIcon(const Ref<Sprite>& icon) {
    if (Icon)
        Icon->SetSprite(icon);
    else
        LogWarning("<color=yellow>Logo == null ?= true</color>");
}

void GemMineCollectButton::SetGoldAmount(int amount) {
    Write(GoldAmountText, "+" + std::to_string(amount));
}

// The state is not changed here: until Setstate moves it on from UnLocked, a further click calls
// OnClick again.
void GemMineCollectButton::OnButtonClick() {
    if (currentState != RewardState::UnLocked || !OnClick)
        return;
    PlayGlowEffect();
    OnClick();
}

}
