#pragma once

#include "engine/content/TypeBuilder.h"

namespace Taldorin {

/// An identifier, such as a store's product id, with room for one per platform. The shared one is used everywhere.
struct PlatformID {
    enum class Platform { Android, Iphone, windowsPhone };

    struct ID {
        std::string Id;
        PlatformID::Platform Platform = PlatformID::Platform::Android;

        static void Describe(engine::TypeBuilder<ID>& type);
    };

    std::string GlobalId;
    std::vector<ID> platformID;

    static void Describe(engine::TypeBuilder<PlatformID>& type);

    const std::string& GetId() const { return GlobalId; }

    /// The platform that the game runs as, which is always Android.
    static bool CurrentPlatform(Platform& platform) {
        platform = Platform::Android;
        return true;
    }
};

}
