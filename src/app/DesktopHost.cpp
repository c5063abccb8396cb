/*
 * Answers the host calls a phone build would make, if the `host.answers` setting allows it.
 */
#include "app/DesktopHost.h"

#include "engine/content/Settings.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

using namespace engine;

namespace Taldorin {

void InstallDesktopHost(World& world) {
    if (!world.GetSettings().Flag("host.answers"))
        return;
    Host& host = world.Get<Host>();
    // The handlers keep references to the host and the world, so both must live as long as a call
    // can arrive.
    host.Implement("ShowVideo",
                   [&host](const Host::Arguments& reply) { host.Answer(reply.at(0), reply.at(1), reply.at(2)); });
    for (const char* exit : {"StageExit", "ADShowQuit"})
        host.Implement(exit, [&world](const Host::Arguments&) { world.RequestQuit(); });
}

}
