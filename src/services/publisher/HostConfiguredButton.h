#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Label;
}

/// A channel button that asks the host, when enabled, whether to show itself: the host answers "-1" to hide it.
/// A press, where the button has one, calls the host too.
class HostConfiguredButton : public engine::Component, public engine::PointerListener {
public:
    std::string TestValue;

    void OnPointerDown(const engine::PointerEvent& pointer) override;

protected:
    /// The host method asked on enable, the answer's method, and the host method of a press (none when empty).
    HostConfiguredButton(std::string askMethod, std::string answerMethod, std::string pressMethod,
                         std::string testValue);

    void OnEnabled() override;

    /// Hides the object for "-1"; true when it did.
    bool HideOnRefusal(const std::string& value);

private:
    std::string askMethod;
    std::string answerMethod;
    std::string pressMethod;
};

/// The more-games button of the channel build.
class MoreGameManager : public HostConfiguredButton {
public:
    MoreGameManager() : HostConfiguredButton("SetMoreGame", "setMoreGame", "MoreGame", "1") {}

    static void Describe(engine::TypeBuilder<MoreGameManager>& type);

    void setMoreGame(std::string value) { HideOnRefusal(value); }
};

/// The privacy-policy button of the channel build.
class PolicyManager : public HostConfiguredButton {
public:
    PolicyManager() : HostConfiguredButton("SetPolicy", "setPolicy", "Policy", "1") {}

    static void Describe(engine::TypeBuilder<PolicyManager>& type);

    void setPolicy(std::string value) { HideOnRefusal(value); }
};

/// The customer-service address of the channel build, which the host fills in.
class EmailManager : public HostConfiguredButton {
public:
    engine::Ref<engine::Label> EmailNum;

    EmailManager() : HostConfiguredButton("SetEmail", "setEmail", "", "1234567890") {}

    static void Describe(engine::TypeBuilder<EmailManager>& type);

    void setEmail(std::string value);

protected:
    void OnEnabled() override;
};
