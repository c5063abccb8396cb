#pragma once

#include <string>
#include <vector>

/// What the house-advert components share for the run: the server bases, the game's own bundle id and the ids
/// that the server hands out. The interstitial sets them when it wakes; the others read them when they ask.
struct HouseAdSettings {
    static inline std::string GBundleId;
    static inline std::string admobAdsid;
    static inline std::string admobBannerAdsid;
    static inline std::string stageAdsid;
    static inline std::string FBAdsid;
    static inline int showadcompany = 1;
    static inline std::string GAndroidPushNotId;
    static inline std::string houseadslink;
    static inline std::string houseadslinkbanner;
    static inline std::vector<std::string> addcomarray;
    static inline int adcounter = 0;
};
