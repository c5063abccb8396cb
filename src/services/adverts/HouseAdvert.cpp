/*
 * Gives house adverts their common ground: building addresses, fetching replies and pictures, and
 * reading fields from the banner's XML. A network error becomes an empty reply in Fetch, which
 * Banner reports as no answer. The readers throw Unusable for whatever is missing or malformed,
 * and KeepShown turns that into a logged warning and false.
 */
#include "services/adverts/HouseAdvert.h"

#include "engine/content/Settings.h"
#include "engine/net/Http.h"
#include "engine/platform/Date.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/XmlDocument.h"
#include "engine/ui/Image.h"

#include <charconv>

using namespace engine;

namespace {

/// No house-advert reply or picture may be bigger than this; the time comes from the setting `adverts.timeout`.
constexpr size_t LargestReply = 2 << 20;

HttpLimits Limits() {
    return {std::chrono::milliseconds(World::Current().GetSettings().Int("adverts.timeout")), LargestReply};
}

std::string PercentEncoded(std::string_view value) {
    std::string encoded;
    // Bytes above 127 must be unsigned: std::isalnum is undefined for negative values, and the hex
    // has to come out as two digits. A space becomes %20, and an accented letter of two UTF-8
    // bytes becomes two such groups.
    for (const unsigned char letter : value) {
        if (std::isalnum(letter) || letter == '-' || letter == '_' || letter == '.' || letter == '~')
            encoded += static_cast<char>(letter);
        else
            encoded += fmt::format("%{:02X}", letter);
    }
    return encoded;
}

}

HouseAdvert::HouseAdvert() = default;
HouseAdvert::~HouseAdvert() = default;

int HouseAdvert::Now() {
    return static_cast<int>(Date::UtcNow(World::Current().GetClock().Wall()).UnixSeconds());
}

// Only the values are encoded; base, path and names go in as they are, so they must already be fit
// for an address. The pairs a = "x y" and b = "1" give ?a=x%20y&b=1.
std::string HouseAdvert::Url(const std::string& base, const std::string& path,
                             const std::vector<std::pair<std::string, std::string>>& query) {
    std::string url = base + path;
    for (size_t index = 0; index < query.size(); ++index)
        url += fmt::format("{}{}={}", index == 0 ? "?" : "&", query[index].first, PercentEncoded(query[index].second));
    return url;
}

// Stores the moment the timeout ends, in Unix seconds: a showtimeout of 30 read at 1000000 is
// saved as 1001800. The sum is done in 64 bits and clamped, since a large reply value could
// overflow an int. A missing or malformed field throws Unusable before anything is stored.
void HouseAdvert::SaveTimeout(const XmlElement& banner, const char* key) {
    constexpr std::int64_t SecondsPerMinute = 60;
    const std::int64_t until = static_cast<std::int64_t>(Now()) + ReadInt(banner, "showtimeout") * SecondsPerMinute;
    const std::int64_t stored =
        std::clamp<std::int64_t>(until, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    Preferences::Current().SetInt(key, static_cast<int>(stored));
}

// The reply is written through a reference after the wait, so the caller's string must outlive the
// routine. The address is taken by value, so the routine has its own.
Routine HouseAdvert::Fetch(std::string url, std::string& reply) {
    const std::shared_ptr<WebRequest> request = GetWorld().Get<Http>().Get(std::move(url), Limits());
    co_await Done(request.get());
    reply = request->Reply().error.empty() ? request->Text() : std::string();
}

// Sends the request and ignores the outcome; a failure is neither logged nor tried again.
void HouseAdvert::Report(std::string url) {
    StartRoutine(ReportRoutine(std::move(url)));
}

Routine HouseAdvert::ReportRoutine(std::string url) {
    const std::shared_ptr<WebRequest> request = GetWorld().Get<Http>().Get(std::move(url), Limits());
    co_await Done(request.get());
}

XmlElement HouseAdvert::Banner(const std::string& reply) {
    std::optional<XmlElement> root = ParseXml(reply);
    if (!root)
        throw Unusable(reply.empty() ? "the server gave no answer" : "the answer is no XML");
    if (root->name == "banner")
        return std::move(*root);
    // The child lies inside root, which is gone on return, so it is handed back as a copy.
    if (const XmlElement* banner = root->Child("banner"))
        return *banner;
    throw Unusable("the answer has no banner");
}

std::string HouseAdvert::Read(const XmlElement& banner, std::string_view name, bool innerMarkup) {
    const XmlElement* field = banner.Child(name);
    if (!field)
        throw Unusable(fmt::format("the answer lacks '{}'", name));
    return innerMarkup ? field->innerXml : field->text;
}

int HouseAdvert::ReadInt(const XmlElement& banner, std::string_view name, bool innerMarkup) {
    const std::string text = Read(banner, name, innerMarkup);
    int value = 0;
    // The whole text must be a number that fits an int: "15" and "-1" pass, while " 15", "+15",
    // "15s" and an empty field throw.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || failure != std::errc() || end != text.data() + text.size())
        throw Unusable(fmt::format("'{}' is no whole number: '{}'", name, text));
    return value;
}

bool HouseAdvert::KeepShown(const std::string& reply) {
    try {
        const XmlElement banner = Banner(reply);
        spotid = Read(banner, "spotid");
        adid = Read(banner, "adid");
        blink = Read(banner, "link");
        // OnShown runs inside the try, so a field it finds unusable also makes the result false.
        OnShown(banner);
        return true;
    } catch (const Unusable& failure) {
        LogUnusable(failure);
        return false;
    }
}

Routine HouseAdvert::ShowPicture(std::string url) {
    // This texture stands in when the download or the decoding fails, so there is a sprite to set
    // in either case.
    auto picture = std::make_unique<Texture>(PictureWidth, PictureHeight);
    const std::shared_ptr<WebRequest> request = GetWorld().Get<Http>().Get(std::move(url), Limits());
    co_await Done(request.get());
    if (std::unique_ptr<Texture> decoded = request->DecodePicture())
        picture = std::move(decoded);
    // The member owns the sprite and the image gets a bare pointer, so the sprite has to stay
    // alive while the image uses it.
    sprite = std::make_unique<Sprite>(std::move(picture));
    if (instImage) {
        instImage->SetSprite(sprite.get());
        // A banner's picture stays hidden on its screen until there is one to show.
        instImage->GetOwner().SetActive(true);
    }
}

void HouseAdvert::AskAdvertisingIdentifier() {
    GetWorld().Get<Device>().RequestAdvertisingIdentifier(
        {this, [this](const std::string& identifier, bool trackingEnabled, const std::string& error) {
             LogInfo("advertisingId {} {} {}", identifier, trackingEnabled ? "True" : "False", error);
             // An empty identifier is taken only when tracking is on; with tracking off and
             // nothing given, the earlier value stays.
             if (trackingEnabled || !identifier.empty())
                 UniqueIdentifier = identifier;
         }});
}

void HouseAdvert::LogUnusable(const std::exception& failure) const {
    LogWarning("{}: {}", LogName(), failure.what());
}
