/*
 * Reads the header of a WAV file to learn its format and where its samples lie, and loads the
 * samples only on request. The constructor walks the chunks up to `data` and rejects what it
 * cannot play; ReadSamples relies on the offset and count it stored.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <fstream>

namespace engine {

namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

// Chunk and Format are read as raw bytes, so the order and sizes of their fields must match the
// file.
struct Chunk {
    char name[4]{};
    std::uint32_t size = 0;

    bool IsNamed(std::string_view wanted) const { return wanted == std::string_view(name, sizeof(name)); }
};

struct Format {
    static constexpr std::uint16_t Pcm = 1;

    std::uint16_t coding = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 0;
};

template <class T>
T Read(std::istream& stream) {
    T value{};
    if (!stream.read(reinterpret_cast<char*>(&value), sizeof(value)))
        throw std::runtime_error("the sound file ends too soon");
    return value;
}

}

AudioClip::AudioClip(std::filesystem::path path) : file(std::move(path)) {
    std::ifstream stream(file, std::ios::binary);
    if (!Read<Chunk>(stream).IsNamed("RIFF"))
        throw std::runtime_error("the sound is not a WAV file");
    // Skips the four-byte form type that follows the RIFF header.
    stream.ignore(sizeof(Chunk::name));

    Format format;
    Chunk chunk;
    // A file without a data chunk ends in the exception that Read throws.
    while (!(chunk = Read<Chunk>(stream)).IsNamed("data")) {
        // Chunks are padded to an even size: one of 5 bytes takes up 6. The position is worked out
        // before the format is read, so any extra bytes of a longer format chunk are skipped too.
        const std::streamoff next = stream.tellg() + std::streamoff{chunk.size} + std::streamoff{chunk.size % 2};
        if (chunk.IsNamed("fmt "))
            format = Read<Format>(stream);
        stream.seekg(next);
    }
    // Without a format chunk before the data, coding is still 0 and the file is refused here.
    if (format.coding != Format::Pcm || format.bitsPerSample != 16 || format.channels < 1 || format.channels > 2 ||
        format.sampleRate == 0)
        throw std::runtime_error("the sound is not 16-bit PCM in mono or stereo");

    samplesStart = stream.tellg();
    if (static_cast<std::uintmax_t>(samplesStart) + chunk.size > std::filesystem::file_size(file))
        throw std::runtime_error("the sound file ends too soon");
    channels = format.channels;
    sampleRate = format.sampleRate;
    // Drops an incomplete last frame: 10 bytes of stereo hold 5 samples, of which 4 are kept.
    sampleCount = static_cast<std::uint32_t>(chunk.size / sizeof(std::int16_t)) / channels * channels;
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    std::vector<std::int16_t> samples(sampleCount);
    std::ifstream(file, std::ios::binary)
        .seekg(samplesStart)
        .read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * std::streamsize{sizeof(std::int16_t)});
    return samples;
}

}
