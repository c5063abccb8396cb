/*
 * Adds the display and the greying to the basic shop button. ProductChosen settles the state and
 * then fills in picture, title and price; OnEnabled and ProductPurchase work the state out again
 * from IsPurchased. SetButtonState may switch the button's own object on or off, which can run
 * OnEnabled or OnDisabled in the middle of it, so settingState makes those two stand back.
 */
#include "meta/shop/ui/IAPButtonDefault.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/buttons/UIButton.h"

using namespace engine;
using Taldorin::IAP::Products::DefaultProduct;

namespace Taldorin::IAP::UI {

void IAPButtonDefault::Describe(TypeBuilder<IAPButtonDefault>& type) {
    type.Base<IAPButton>();
    type.Field("PriceText", &IAPButtonDefault::PriceText);
    type.Field("TitleText", &IAPButtonDefault::TitleText);
    type.Field("DescriptionText", &IAPButtonDefault::DescriptionText);
    type.Field("Image", &IAPButtonDefault::Image);
}

std::string IAPButtonDefault::CountDownText(Date end) {
    // The current time is local, so the end must be local too. An end already past gives a
    // negative span, which is raised to zero and shows as 00:00:00.
    const Span left = std::max(end - Date::LocalNow(World::Current().GetClock().Wall()), Span());
    return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

void IAPButtonDefault::OnWake() {
    // Comes before the base step, which may set the product and so call SetInteractable; with no
    // button found yet, that call would do nothing.
    button = GetOwner().Find<Taldorin::UI::UIButton>();
    IAPButton::OnWake();
}

void IAPButtonDefault::OnEnabled() {
    // Purchases are not heard while disabled, so the state is read afresh here.
    if (product && !settingState)
        SetButtonState(!product->IsPurchased());
}

void IAPButtonDefault::OnDisabled() {
    if (!settingState)
        ListenToPurchases(false);
}

void IAPButtonDefault::ProductChosen() {
    IAPButton::ProductChosen();
    SetButtonInfo();
}

void IAPButtonDefault::ShowSprite(Ref<Products::IAPProduct> shown) {
    const Ref<DefaultProduct> listed = shown.As<DefaultProduct>();
    if (Image && listed && listed->Sprite)
        Image->SetSprite(listed->Sprite);
}

void IAPButtonDefault::SetButtonInfo() {
    const Ref<DefaultProduct> listed = product.As<DefaultProduct>();
    if (!listed)
        return;
    ShowSprite(listed);
    if (TitleText)
        TitleText->SetText(Translate(listed->Titel));
    if (PriceText)
        PriceText->SetText(fmt::format("{}", listed->Price));
}

void IAPButtonDefault::ProductPurchase() {
    if (product)
        SetButtonState(!product->IsPurchased());
}

void IAPButtonDefault::SetInteractable(bool value) {
    if (button)
        button->SetInteractable(value);
}

void IAPButtonDefault::SetButtonState(bool on) {
    const bool outer = !std::exchange(settingState, true);
    switch (ProductPurchaseState) {
    case ButtonState::DisableObject:
        SetInteractable(on);
        GetOwner().SetActive(on);
        break;
    case ButtonState::DisableInteractable: SetInteractable(on); break;
    case ButtonState::None: break;
    }
    if (outer)
        settingState = false;
    // OnDisabled skips its own unsubscribing while the flag is set, so this call decides whether
    // the button listens.
    ListenToPurchases(on);
}

}
