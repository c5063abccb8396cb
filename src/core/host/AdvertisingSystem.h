#pragma once

#include <string>

/// Calls to the publisher's host whose failure nobody hears of. Each calls the host's method of its own name.
class AdvertisingSystem {
public:
    AdvertisingSystem() = delete;

    static void ADShowTable();
    static void ADShowNativeCall();
    static void ADShowQuit();
    static void ADShowMoreExciting();
    static void ADShowPrivacy();

    /// The host answers with the message "MobileType_CallBack".
    static void ADShowMobileType();
    static void ADShowAward(const std::string& award);

    /// Marks the moments at which a channel may want a native advert. None does.
    static void ADShowNative() {}
};
