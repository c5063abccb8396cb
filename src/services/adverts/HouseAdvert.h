#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Texture;
struct XmlElement;
}

/// What the house-advert components share: the server's requests and their query keys, the XML replies, the
/// picture download, the device identifiers and the clock of the saved time-outs. Replies are outside input: one
/// that fails, is no XML or lacks a field ends the routine that read it, with a logged error, and nothing after it
/// happens.
class HouseAdvert : public engine::Component {
public:
    static constexpr int PictureWidth = 300;
    static constexpr int PictureHeight = 250;

    engine::Ref<engine::Image> instImage;
    std::string blink;
    std::string spotid;
    std::string adid;
    std::string UniqueIdentifier;

    HouseAdvert();
    ~HouseAdvert() override;

    /// A house advert never knows what is installed, so every loaded advert shows.
    static bool isAppInstalled(const std::string& /*bundleId*/) { return false; }

    /// Seconds since 1970 by the device clock, cut to 32 bits as the saved time-outs have them.
    static int Now();

protected:
    /// Raised by the readers below to end a routine at a reply that cannot be used.
    struct Unusable : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// A house-advert request: the base, the path, then the pairs in order with their values percent-encoded.
    static std::string Url(const std::string& base, const std::string& path,
                           const std::vector<std::pair<std::string, std::string>>& query);

    /// Saves now plus the reply's "showtimeout" minutes under the key, clamped to what the key can hold.
    static void SaveTimeout(const engine::XmlElement& banner, const char* key);

    /// Sends a request and puts its reply text, or nothing for a failed one, into `reply`.
    engine::Routine Fetch(std::string url, std::string& reply);

    /// Sends a report whose reply nobody reads.
    void Report(std::string url);

    /// The "banner" element of a reply.
    static engine::XmlElement Banner(const std::string& reply);
    static std::string Read(const engine::XmlElement& banner, std::string_view name, bool innerMarkup = false);
    static int ReadInt(const engine::XmlElement& banner, std::string_view name, bool innerMarkup = false);

    /// Once the picture shows: keeps the reply's ids and link for the reports and the tap, then tells `OnShown`.
    /// False, logged, when the reply cannot be used.
    bool KeepShown(const std::string& reply);
    virtual void OnShown(const engine::XmlElement& /*banner*/) {}

    /// Downloads the picture into the advert's image. A failed download leaves the blank picture in its place.
    engine::Routine ShowPicture(std::string url);

    /// Asks for the advertising identifier, which comes back on a later frame into UniqueIdentifier.
    void AskAdvertisingIdentifier();

    /// Tells of a reply that ended a routine; the game goes on.
    void LogUnusable(const std::exception& failure) const;

private:
    engine::Routine ReportRoutine(std::string url);

    std::unique_ptr<engine::Sprite> sprite;
};
