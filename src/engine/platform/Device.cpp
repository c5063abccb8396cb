/*
 * Answers what the game asks of its machine: an identifier, the tilt, links and a data folder. The
 * identifier is digested once, at construction. Requests for an advertising identifier wait in a
 * queue with their frame number until Run answers them in the input phase of a later frame; the
 * first such phase also applies the tilt setting. Links are checked by IsOpenable before another
 * program is started with them.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Settings.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

#include <fstream>
#include <nettle/sha2.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {

namespace {

constexpr const char* Opener = "xdg-open";
constexpr const char* TiltSetting = "device.tilt";
constexpr size_t IdentifierLength = 32;

/// A digest of the machine's own id, so that the id itself never leaves the machine.
std::string MakeUniqueIdentifier(const std::filesystem::path& fallback) {
    std::string seed;
    std::ifstream("/etc/machine-id") >> seed;
    if (seed.empty())
        seed = fallback.string();
    seed += "/com.taldorin.tanks";
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, seed.size(), reinterpret_cast<const std::uint8_t*>(seed.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof(digest), digest);
    std::string text;
    // 32 bytes make 64 hex digits, of which the first 32 are kept. The padding to two digits keeps
    // the length fixed.
    for (const std::uint8_t byte : digest)
        text += fmt::format("{:02x}", byte);
    return text.substr(0, IdentifierLength);
}

}

Device::Device(World& world)
    : world(world), uniqueIdentifier(MakeUniqueIdentifier(world.GetEnvironment().dataFolder)) {}

void Device::RequestAdvertisingIdentifier(IdentifierAnswer answer) {
    answers.emplace_back(world.GetClock().FrameCount(), std::move(answer));
}

const std::filesystem::path& Device::PersistentDataPath() const {
    return world.GetEnvironment().dataFolder;
}

Vec3 Device::Acceleration() const {
    return world.Get<Input>().Tilt();
}

void Device::Vibrate() {
    LogInfo("The device would vibrate");
}

bool Device::IsOpenable(std::string_view link) {
    if (link.empty() || link.front() == '-')
        return false;
    // The cast keeps bytes from 0x80 up, as in UTF-8 text, from being negative and so counting as
    // control characters.
    if (std::any_of(link.begin(), link.end(), [](char each) { return static_cast<unsigned char>(each) < 0x20; }))
        return false;
    const std::string lower = ToLower(std::string(link.substr(0, link.find(':'))));
    // Without a colon the whole link was taken as the scheme, so a bare "http" is refused here.
    return link.find(':') != std::string_view::npos && (lower == "http" || lower == "https" || lower == "market");
}

bool Device::OpenLink(const std::string& link) {
    if (!IsOpenable(link)) {
        LogError("Refused to open the link '{}': only http, https and market links are opened", link);
        return false;
    }
    if (!world.GetEnvironment().interactive) {
        LogInfo("A run without a player does not open {}", link);
        return true;
    }
    std::string program = Opener;
    std::string argument = link;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, Opener, nullptr, nullptr, arguments, environ) != 0) {
        LogError("The link {} could not be handed to {}", link, Opener);
        return false;
    }
    // The child must be waited for or it stays as a zombie, and a thread of its own does so
    // without holding up the frame.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void Device::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    // Done once, so that a tilt set later by something else is not overwritten.
    if (!std::exchange(tiltApplied, true) && world.GetSettings().Has(TiltSetting)) {
        const std::vector<std::string> parts = Split(world.GetSettings().Text(TiltSetting), ',');
        Vec3 tilt;
        for (size_t axis = 0; axis < std::min<size_t>(parts.size(), 3); ++axis)
            tilt[static_cast<int>(axis)] = std::strtof(parts[axis].c_str(), nullptr);
        world.Get<Input>().SetTilt(tilt);
    }
    const std::int64_t frame = world.GetClock().FrameCount();
    while (!answers.empty() && answers.front().first < frame) {
        // Taken out of the queue before the call, since the answer may make a new request and so
        // move the queue's storage.
        const IdentifierAnswer answer = std::move(answers.front().second);
        answers.erase(answers.begin());
        answer("", false, "This device has no advertising identifier");
    }
}

}
