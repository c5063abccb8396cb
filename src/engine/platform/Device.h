#pragma once

#include "engine/base/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/System.h"

#include <filesystem>
#include <string>

namespace engine {

class World;

/// What the game asks of the device it runs on. On the desktop there is no advertising identifier and no motor to
/// vibrate, the tilt is the setting `device.tilt` ("x, y, z" in g) until something feeds the input another, and
/// links open in the desktop's browser.
class Device : public System {
public:
    using IdentifierAnswer =
        Callback<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;

    explicit Device(World& world);

    /// Answered on a later frame, whatever the time scale.
    void RequestAdvertisingIdentifier(IdentifierAnswer answer);

    /// The same for every run on this machine, and telling nothing of it.
    const std::string& UniqueIdentifier() const { return uniqueIdentifier; }

    const std::filesystem::path& PersistentDataPath() const;

    /// In g: x to the right of the screen, y to its top, z out of it.
    Vec3 Acceleration() const;

    void Vibrate();

    /// Hands an http, https or market link to the desktop's opener as one argument, with no shell between. False,
    /// with an error logged, for any other link. A run without a player follows no link.
    bool OpenLink(const std::string& link);

    /// Whether OpenLink would hand the link on.
    static bool IsOpenable(std::string_view link);

    void Run(Phase phase) override;

private:
    World& world;
    std::string uniqueIdentifier;
    std::vector<std::pair<std::int64_t, IdentifierAnswer>> answers;
    bool tiltApplied = false;
};

}
