#pragma once

#include "engine/content/Asset.h"

#include <filesystem>

namespace engine {

/// A sound from `sounds/<path>.wav`: 16-bit PCM, mono or stereo. Only a mono clip can come from a direction.
/// Its samples stay in the file until it is first heard.
class AudioClip : public Asset {
public:
    /// Throws when the file is damaged or in another format.
    explicit AudioClip(std::filesystem::path file);

    float Length() const { return static_cast<float>(sampleCount / channels) / static_cast<float>(sampleRate); }
    int Channels() const { return static_cast<int>(channels); }
    int SampleRate() const { return static_cast<int>(sampleRate); }

    /// The channels take turns.
    std::vector<std::int16_t> ReadSamples() const;

private:
    std::filesystem::path file;
    std::streamoff samplesStart = 0;
    std::uint32_t sampleCount = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t channels = 0;
};

}
