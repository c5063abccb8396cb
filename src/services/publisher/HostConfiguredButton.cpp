/*
 * Asks the host about a button when it is enabled and handles the reply in a method that the host
 * calls by name. The shared base sends the question, forwards presses and hides the object on
 * refusal; the derived types supply the method names and what to do with the answer.
 */
#include "services/publisher/HostConfiguredButton.h"

#include "engine/content/Settings.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

HostConfiguredButton::HostConfiguredButton(std::string askMethod, std::string answerMethod, std::string pressMethod,
                                           std::string testValue)
    : TestValue(std::move(testValue)), askMethod(std::move(askMethod)), answerMethod(std::move(answerMethod)),
      pressMethod(std::move(pressMethod)) {}

void HostConfiguredButton::OnEnabled() {
    // The object's name and the answer method's name tell the host where to reply, so the answer
    // method must be registered in Describe under exactly that name. If the call fails, the button
    // stays as it is and a line is logged.
    if (!GetWorld().Get<Host>().Call(askMethod, {GetOwner().Name(), answerMethod, TestValue}))
        LogInfo("接口：{}(string objName, string methodName, string callBackValue)没有实现", askMethod);
}

void HostConfiguredButton::OnPointerDown(const PointerEvent&) {
    // An empty press method, as EmailManager has, stops the test before the host is called.
    if (!pressMethod.empty() && !GetWorld().Get<Host>().Call(pressMethod))
        LogInfo("接口：{}()没有实现", pressMethod);
}

// Reacts to "-1" alone; another value changes nothing, so it does not bring a hidden object back.
bool HostConfiguredButton::HideOnRefusal(const std::string& value) {
    if (value != "-1")
        return false;
    LogInfo("{}隐藏", GetOwner().Name());
    GetOwner().SetActive(false);
    return true;
}

void MoreGameManager::Describe(TypeBuilder<MoreGameManager>& type) {
    type.Field("TestValue", &MoreGameManager::TestValue);
    type.Method("setMoreGame", &MoreGameManager::setMoreGame);
}

void PolicyManager::Describe(TypeBuilder<PolicyManager>& type) {
    type.Field("TestValue", &PolicyManager::TestValue);
    type.Method("setPolicy", &PolicyManager::setPolicy);
}

void EmailManager::Describe(TypeBuilder<EmailManager>& type) {
    type.Field("EmailNum", &EmailManager::EmailNum);
    type.Field("TestValue", &EmailManager::TestValue);
    type.Method("setEmail", &EmailManager::setEmail);
}

void EmailManager::OnEnabled() {
    HostConfiguredButton::OnEnabled();
    // The address is there to be read, so a UIButton on the same object is switched off.
    if (const Ref<Taldorin::UI::UIButton> button = GetOwner().Find<Taldorin::UI::UIButton>())
        button->SetEnabled(false);
}

void EmailManager::setEmail(std::string value) {
    // The refusal is tested first, so "-1" hides the object even when no label is assigned.
    if (HideOnRefusal(value) || !EmailNum)
        return;
    EmailNum->SetText(fmt::format("客服邮箱：{}{}", value, GetWorld().GetSettings().Text("publisher.email_domain")));
}
