#pragma once

namespace engine {
class World;
}

namespace Taldorin {

/// Plays the publisher's host on a desktop, where there are no adverts: a rewarded video counts as watched, and the
/// exit calls quit. With the setting `host.answers` off, the host has no methods at all.
void InstallDesktopHost(engine::World& world);

}
