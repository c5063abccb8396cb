#pragma once

#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace Taldorin::MoreGames {

/// One of the maker's games on the more-games page.
struct AdBannerData {
    std::string BundleID;
    std::string Name;
    std::string MarketLink;
    std::string IconURL;
    std::string ImageURL;
    int AdID = 0;
    bool IsFeatured = false;
    std::string InstallMessage;
    engine::Color ButtonColor;
    engine::Color ButtonTextColor;
    std::string UpdateMessage;
};

/// The games of a list reply, normal and featured apart, in reply order. Reading stops at a game that lacks a field
/// or has a colour that is no colour; those before it stay. False when the reply is no XML at all.
bool ReadMoreGames(std::string reply, std::vector<AdBannerData>& banners, std::vector<AdBannerData>& topBanners);

/// Six hexadecimal digits RRGGBB; any other length gives the page's green. Nothing for six digits that are not hex.
std::optional<engine::Color> ReadButtonColor(const std::string& text);

}
