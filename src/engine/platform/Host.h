#pragma once

#include "engine/base/Event.h"
#include "engine/scene/System.h"

#include <map>

namespace engine {

class World;

/// The program that the game is embedded in. The game calls its methods by name with texts, and it answers by
/// messages to named objects.
class Host : public System {
public:
    using Arguments = std::vector<std::string>;
    using Method = std::function<void(const Arguments&)>;

    /// Tells of every call, whether or not the host has the method.
    Event<const std::string&, const Arguments&> Called;

    explicit Host(World& world) : world(world) {}

    /// False when the host has no such method, or the method failed.
    bool Call(const std::string& method, const Arguments& arguments = {});

    void Implement(std::string name, Method method) { methods[std::move(name)] = std::move(method); }

    /// On the next frame, whatever the time scale, calls a described method of the active object with this name.
    /// The method may take the value or nothing.
    void Answer(std::string objectName, std::string method, std::string value = {});

    void Run(Phase phase) override;

private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string value;
        std::int64_t sentInFrame = 0;
    };

    World& world;
    std::map<std::string, Method> methods;
    std::vector<Message> messages;
};

}
