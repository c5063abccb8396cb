#pragma once

namespace Taldorin::Audio {

/// The channels of sound. Their names are also those of the mixer's groups and volumes, and of the saved volumes.
enum class SoundType { Music, FX, UI, Voice };

}
