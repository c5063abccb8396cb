/*
 * Shows two buttons on one channel and hides them on others, and forwards their presses to
 * AdvertisingSystem. The channel arrives through MobileType_CallBack and is kept in a static
 * field.
 */
#include "services/publisher/MobileComponent.h"

#include "core/host/AdvertisingSystem.h"
#include "engine/scene/SceneObject.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

void MobileComponent::Describe(TypeBuilder<MobileComponent>& type) {
    type.Field("MoreExciting", &MobileComponent::MoreExciting);
    type.Field("Privacy", &MobileComponent::Privacy);
    type.Method("MobileType_CallBack", &MobileComponent::MobileType_CallBack);
}

void MobileComponent::OnWake() {
    if (MoreExciting)
        MoreExciting->onClick.Add(Callback<void()>(this, [] { AdvertisingSystem::ADShowMoreExciting(); }));
    if (Privacy)
        Privacy->onClick.Add(Callback<void()>(this, [] { AdvertisingSystem::ADShowPrivacy(); }));
    // A channel already known from an earlier component is applied directly, without asking again.
    if (!Mobile.empty())
        return MobileType_CallBack(Mobile);
    LogInfo("init");
    AdvertisingSystem::ADShowMobileType();
}

void MobileComponent::MobileType_CallBack(std::string type) {
    Mobile = std::move(type);
    // The match is exact, including case: "Oppo" shows both buttons, "oppo" hides them.
    const bool shown = Mobile == ShownChannel;
    for (const Ref<Taldorin::UI::UIButton>& button : {MoreExciting, Privacy})
        if (button)
            button->GetOwner().SetActive(shown);
}
