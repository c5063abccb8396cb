/*
 * Loads a banner picture from the house-advert server, reports that it was shown, and answers taps
 * and closing. Both kinds start loadbanner from their first frame and steer it through the virtual
 * path, device id and hooks. A tap runs makeclick, which ends by starting loadbanner again, so one
 * banner object shows advert after advert until closenow destroys its owner.
 */
#include "services/adverts/HouseBanner.h"

#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/XmlDocument.h"
#include "engine/ui/Image.h"
#include "services/adverts/HouseAdSettings.h"

using namespace engine;

namespace {

constexpr float CloseDelay = 0.05f;

}

std::vector<std::pair<std::string, std::string>> HouseBanner::ReportQuery(const std::string& firstKey) const {
    // spotid and adid belong to the last advert that KeepShown accepted, so a report has to be
    // built after that call and before the next load replaces them.
    return {{firstKey, "1"},
            {"spotid", spotid},
            {"adid", adid},
            {"bid", HouseAdSettings::GBundleId},
            {"deviceid", DeviceIdSent()}};
}

Routine HouseBanner::loadbanner(int start) {
    // This is a reference to the shared setting, so the report after the waits uses whatever base
    // the setting holds by then.
    const std::string& base = HouseAdSettings::houseadslinkbanner;
    if (base.empty())
        co_return;
    LogInfo("Load banner for {}", HouseAdSettings::GBundleId);
    std::string reply;
    const std::string url =
        Url(base, Path(),
            {{"load", std::to_string(start)}, {"bid", HouseAdSettings::GBundleId}, {"deviceid", DeviceIdSent()}});
    co_await Fetch(url, reply);
    std::string picture;
    try {
        const XmlElement banner = Banner(reply);
        const std::string packed = Read(banner, "packed");
        // Runs before the "zero" test, so the hook also hears of replies that bring no advert.
        AfterLoad(packed);
        if (packed == "zero")
            co_return;
        picture = Read(banner, "image");
    } catch (const Unusable& failure) {
        LogUnusable(failure);
        co_return;
    }
    co_await ShowPicture(picture);
    if (!KeepShown(reply))
        co_return;
    Report(Url(base, Path(), ReportQuery("impressieok")));
}

void HouseBanner::OnClick() {
    LogInfo("click");
    StartRoutine(makeclick());
}

void HouseBanner::clicked() {
    StartRoutine(makeclick());
}

Routine HouseBanner::makeclick() {
    std::string reply;
    // The tap's query is built from the current ids, and the link opens only once this request has
    // ended. A failed request leaves the reply empty, which nothing here reads, so the link and
    // the next load still follow.
    co_await Fetch(Url(HouseAdSettings::houseadslinkbanner, Path(), ReportQuery("clicked")), reply);
    BeforeOpening();
    if (!blink.empty())
        GetWorld().Get<Device>().OpenLink(blink);
    StartRoutine(loadbanner(1));
}

void HouseBanner::closenow() {
    StartRoutine(removenowdelay());
}

Routine HouseBanner::removenowdelay() {
    co_await Seconds(CloseDelay);
    GetOwner().Destroy();
}

void tq_banner::Describe(TypeBuilder<tq_banner>& type) {
    type.Field("instImage", &tq_banner::instImage);
    type.Method("OnClick", &tq_banner::OnClick).Method("clicked", &tq_banner::clicked);
    type.Method("closenow", &tq_banner::closenow);
}

void tq_banner::OnFirstFrame() {
    StartRoutine(loadbanner(0));
}

void tq_banner::AfterLoad(const std::string& packed) {
    LogInfo("Install check {}", packed);
}

void tq_moregames::Describe(TypeBuilder<tq_moregames>& type) {
    type.Field("instImage", &tq_moregames::instImage).Field("instcanvas", &tq_moregames::instcanvas);
    type.Method("OnClick", &tq_moregames::OnClick).Method("clicked", &tq_moregames::clicked);
    type.Method("closenow", &tq_moregames::closenow);
}

void tq_moregames::OnFirstFrame() {
    StartRoutine(loadbanner(0));
}

std::string tq_moregames::DeviceIdSent() const {
    return GetWorld().Get<Device>().UniqueIdentifier();
}

void tq_moregames::OnShown(const XmlElement& banner) {
    // This is the same key that tq_interstitial compares with the clock: a "showtimeout" of 5
    // saved at second 1000 gives 1300.
    SaveTimeout(banner, "tqinstshowtimeout");
}

void tq_moregames::BeforeOpening() {
    LogInfo("click {}", blink);
}
