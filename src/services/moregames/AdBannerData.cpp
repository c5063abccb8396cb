/*
 * Turns the server's more-games reply into banner records, sorted into a featured and a normal
 * list. ReadMoreGames escapes and parses the text, then checks each game's fields and colours
 * before it builds a record, so no half-filled one is added. Numbers fall back to zero, whereas a
 * missing field or a malformed colour ends the list.
 */
#include "services/moregames/AdBannerData.h"

#include "engine/base/Log.h"
#include "engine/storage/XmlDocument.h"

#include <charconv>

namespace Taldorin::MoreGames {

using namespace engine;

namespace {

const Color DefaultButton{104 / 255.0f, 159 / 255.0f, 56 / 255.0f, 1};

int WholeOrZero(const std::string& text) {
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "12" gives 12, while "12a", " 12", an empty text
    // and an overflowing one give 0.
    return failure == std::errc() && end == text.data() + text.size() ? value : 0;
}

}

std::optional<Color> ReadButtonColor(const std::string& text) {
    if (text.size() != 6)
        return DefaultButton;
    std::array<int, 3> parts{};
    for (size_t index = 0; index < parts.size(); ++index) {
        const char* first = text.data() + index * 2;
        const auto [end, failure] = std::from_chars(first, first + 2, parts[index], 16);
        // Both characters of a pair must be consumed, so "4G" is refused although its first digit
        // parses. "689F38" gives 104, 159 and 56, the same colour as DefaultButton.
        if (failure != std::errc() || end != first + 2)
            return std::nullopt;
    }
    return Color(parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, 1);
}

bool ReadMoreGames(std::string reply, std::vector<AdBannerData>& banners, std::vector<AdBannerData>& topBanners) {
    // The server writes bare ampersands, so each becomes an entity before the text is read as XML.
    std::string escaped;
    for (const char letter : reply)
        escaped += letter == '&' ? std::string("&amp;") : std::string(1, letter);
    const std::optional<XmlElement> root = ParseXml(escaped);
    if (!root)
        return false;
    std::vector<const XmlElement*> games = root->Descendants("banner");
    // Lets a reply whose root is itself a game count, placed first to keep reply order. The
    // pointers refer into root, which has to outlive the loop.
    if (root->name == "banner")
        games.insert(games.begin(), &*root);
    for (const XmlElement* game : games) {
        // Null means the element is absent; one that is present but empty passes the check below.
        const auto field = [&](std::string_view name) -> const std::string* {
            const XmlElement* child = game->Child(name);
            return child ? &child->text : nullptr;
        };
        const std::string *packed = field("packed"), *name = field("name"), *link = field("link"),
                          *icon = field("icon"), *image = field("image"), *color = field("color"),
                          *tcolor = field("tcolor"), *adid = field("adid"), *featured = field("featured"),
                          *btext = field("btext"), *text = field("text");
        if (!packed || !name || !link || !icon || !image || !color || !tcolor || !adid || !featured || !btext ||
            !text) {
            LogWarning("A game of the more-games list lacks a field; the list ends there");
            break;
        }
        const std::optional<Color> button = ReadButtonColor(*color);
        const std::optional<Color> buttonText = ReadButtonColor(*tcolor);
        if (!button || !buttonText) {
            LogWarning("A game of the more-games list has a colour that is none; the list ends there");
            break;
        }
        // Filled by position, so the order must follow the struct: most members are strings, and
        // two swapped ones would still compile. The name is cut at the first bar, "Tanks|new"
        // becoming "Tanks", and is kept whole without one.
        AdBannerData data{*packed,
                          name->substr(0, name->find('|')),
                          *link,
                          *icon,
                          *image,
                          WholeOrZero(*adid),
                          WholeOrZero(*featured) != 0,
                          *btext,
                          *button,
                          *buttonText,
                          *text};
        LogInfo("MarketLink : {}", data.MarketLink);
        (data.IsFeatured ? topBanners : banners).push_back(std::move(data));
    }
    // True also when the list ended early or held no game; the games found are appended, and what
    // the vectors held before stays.
    return true;
}

}
