/*
 * Passes calls to methods implemented by name, and delivers the host's answers to scene objects in
 * the input phase of a later frame.
 */
#include "engine/platform/Host.h"

#include "engine/scene/World.h"

namespace engine {

bool Host::Call(const std::string& method, const Arguments& arguments) {
    Called.Raise(method, arguments);
    const auto found = methods.find(method);
    if (found == methods.end())
        return false;
    bool succeeded = false;
    Guarded(this, [&] {
        found->second(arguments);
        // Reached only when the method returns, so one that throws leaves the result false.
        succeeded = true;
    });
    return succeeded;
}

void Host::Answer(std::string objectName, std::string method, std::string value) {
    messages.push_back({std::move(objectName), std::move(method), std::move(value), world.GetClock().FrameCount()});
}

void Host::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    while (!messages.empty() && messages.front().sentInFrame < world.GetClock().FrameCount()) {
        const Message message = std::move(messages.front());
        messages.erase(messages.begin());
        // The receiver is looked up on delivery, so an object made since the message was sent can
        // get it.
        const Ref<SceneObject> receiver = world.FindByName(message.objectName);
        if (!receiver || !receiver->Send(message.method, message.value))
            LogWarning("The host's message {} found no receiver on '{}'", message.method, message.objectName);
    }
}

}
