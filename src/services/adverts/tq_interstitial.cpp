/*
 * Decides when each of three full-screen adverts may load, and what its replies, taps and closing
 * do. tq_interstitial copies its own ids and the server base into HouseAdSettings on waking, and
 * tq_owninterstitial and the house banners read them from there. It then either loads an advert or
 * only runs an install check, depending on a saved marker and time-out. The in-game kind keeps its
 * own base and its own pair of saved keys, so its time-out does not hold back the others.
 */
#include "services/adverts/tq_interstitial.h"

#include "engine/content/Settings.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/XmlDocument.h"
#include "engine/ui/Image.h"
#include "services/adverts/HouseAdSettings.h"

#include <charconv>

using namespace engine;

namespace {

std::string ServerBase(const World& world) {
    const std::string& host = world.GetSettings().Text("adverts.host");
    return host.empty() ? std::string() : "http://" + host;
}

}

void tq_interstitial::Describe(TypeBuilder<tq_interstitial>& type) {
    type.Field("BundleId", &tq_interstitial::BundleId).Field("BundleIdIos", &tq_interstitial::BundleIdIos);
    type.Field("AdmobId", &tq_interstitial::AdmobId).Field("AdmobIdIos", &tq_interstitial::AdmobIdIos);
    type.Field("admobBannerAdid", &tq_interstitial::admobBannerAdid);
    type.Field("StageId", &tq_interstitial::StageId).Field("StageIdIos", &tq_interstitial::StageIdIos);
    type.Field("FBAdCode", &tq_interstitial::FBAdCode).Field("AndroidPushNotId", &tq_interstitial::AndroidPushNotId);
    type.Field("instImage", &tq_interstitial::instImage).Field("instcanvas", &tq_interstitial::instcanvas);
    type.Method("clicked", &tq_interstitial::clicked).Method("closenow", &tq_interstitial::closenow);
}

void tq_interstitial::OnWake() {
    AskAdvertisingIdentifier();
    HouseAdSettings::GAndroidPushNotId = AndroidPushNotId;
    HouseAdSettings::admobAdsid = AdmobId;
    HouseAdSettings::admobBannerAdsid = admobBannerAdid;
    // Both settings get the same base: the interstitials read the first and HouseBanner the
    // second, where an empty one makes its load end at once.
    HouseAdSettings::houseadslink = HouseAdSettings::houseadslinkbanner = ServerBase(GetWorld());
    HouseAdSettings::FBAdsid = FBAdCode;
    // The reports and loads of the banners and of the other two interstitials send this id as
    // "bid".
    HouseAdSettings::GBundleId = BundleId;
}

std::string tq_interstitial::Base() const {
    return HouseAdSettings::houseadslink;
}

void tq_interstitial::OnFirstFrame() {
    GetOwner().KeepAcrossScenes();
    // The copy that a new visit to the menu brings makes its start as the first did; the older one, long closed,
    // goes, or one would be added for every return from a battle.
    if (kept && kept.Get() != this)
        kept->GetOwner().Destroy();
    kept = this;
    const int now = Now();
    LayOut();
    // Without a server no request leaves at all.
    if (Base().empty())
        return;
    Preferences& saved = Preferences::Current();
    // A load needs both the marker and a time-out that has passed. With 1300 saved, second 1300 is
    // still held back and 1301 loads.
    if (saved.GetInt("tqinstsecondtimeneww6") == 1 && saved.GetInt("tqinstshowtimeout") < now) {
        StartRoutine(loadbanner(0));
        return;
    }
    const int marker = saved.GetInt("tqinstsecondtimeneww6") + 1;
    // The marker goes from 0 to 1 and then stays there. A start with 0 therefore only runs the
    // install check, and so does a later one whose time-out still runs.
    saved.SetInt("tqinstsecondtimeneww6", marker > 1 ? 1 : marker);
    StartRoutine(installcheck());
}

void tq_interstitial::ReadShared(const XmlElement& banner, bool installCheck) {
    const auto companies = [&] {
        const std::string list = Read(banner, "showadcompany", true);
        std::vector<std::string> parts;
        // The bound includes the size itself so that a trailing comma yields an empty last part:
        // "3,7," gives "3", "7" and "". An empty list gives one empty part, which the check below
        // refuses.
        for (size_t start = 0; start <= list.size();) {
            const size_t comma = std::min(list.find(',', start), list.size());
            parts.push_back(list.substr(start, comma - start));
            start = comma + 1;
        }
        int first = 0;
        // Only the first entry is parsed, and before either setting is written, so a refused list
        // leaves both as they were.
        if (parts.empty() || parts[0].empty() ||
            std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), first).ec != std::errc())
            throw Unusable("'showadcompany' is no list of whole numbers");
        HouseAdSettings::addcomarray = parts;
        HouseAdSettings::showadcompany = first;
    };
    // Every read can throw, and settings written before the throw keep their new values. The order
    // of the reads thus decides what a partly usable reply changes, and it differs between the two
    // replies.
    if (installCheck) {
        HouseAdSettings::adcounter = ReadInt(banner, "adcounter", true);
        HouseAdSettings::admobAdsid = Read(banner, "adadmobid", true);
        HouseAdSettings::stageAdsid = Read(banner, "adstageid", true);
        HouseAdSettings::FBAdsid = Read(banner, "adfbid", true);
        companies();
        return;
    }
    companies();
    HouseAdSettings::admobAdsid = Read(banner, "adadmobid", true);
    HouseAdSettings::stageAdsid = Read(banner, "adstageid", true);
    HouseAdSettings::FBAdsid = Read(banner, "adfbid", true);
    HouseAdSettings::adcounter = ReadInt(banner, "adcounter", true);
}

void tq_interstitial::OnShown(const XmlElement& banner) {
    SaveTimeout(banner, "tqinstshowtimeout");
}

void tq_interstitial::OnTap() {
    GetWorld().Get<Device>().OpenLink(blink);
}

void tq_owninterstitial::Describe(TypeBuilder<tq_owninterstitial>& type) {
    type.Field("instImage", &tq_owninterstitial::instImage).Field("instcanvas", &tq_owninterstitial::instcanvas);
    type.Method("clicked", &tq_owninterstitial::clicked).Method("closenow", &tq_owninterstitial::closenow);
}

std::string tq_owninterstitial::Base() const {
    return HouseAdSettings::houseadslink;
}

std::string tq_owninterstitial::BundleIdSent() const {
    return HouseAdSettings::GBundleId;
}

void tq_owninterstitial::OnFirstFrame() {
    GetOwner().KeepAcrossScenes();
    AskAdvertisingIdentifier();
    LayOut();
    if (!Base().empty())
        StartRoutine(loadbanner(0));
}

Routine tq_owninterstitial::OwnInstallCheck() {
    std::string ignored;
    // Unlike the shared installcheck, this one does not look at the reply, so the advert closes
    // and is destroyed even when the request fails.
    co_await Fetch(Url(Base(), Path(), ReportQuery("installcheck")), ignored);
    closenow();
}

void tq_owninterstitial::OnTap() {
    GetWorld().Get<Device>().OpenLink(blink);
}

void tq_owninterstitial::OnClosed() {
    GetOwner().Destroy();
}

void tq_interstitialingame::Describe(TypeBuilder<tq_interstitialingame>& type) {
    type.Field("BundleId", &tq_interstitialingame::BundleId);
    type.Field("BundleIdIos", &tq_interstitialingame::BundleIdIos);
    type.Field("StageId", &tq_interstitialingame::StageId).Field("StageIdIos", &tq_interstitialingame::StageIdIos);
    type.Field("FBAdCode", &tq_interstitialingame::FBAdCode);
    type.Field("instImage", &tq_interstitialingame::instImage);
    type.Field("instcanvas", &tq_interstitialingame::instcanvas);
    type.Method("clicked", &tq_interstitialingame::clicked).Method("closenow", &tq_interstitialingame::closenow);
    type.Method("SetInit", &tq_interstitialingame::SetInit);
}

void tq_interstitialingame::OnWake() {
    houseadslink = houseadslinkbanner = ServerBase(GetWorld());
    // Replaces any value set through the described field with the id that tq_interstitial shares.
    BundleId = HouseAdSettings::GBundleId;
}

std::string tq_interstitialingame::BundleIdSent() const {
    return HouseAdSettings::GBundleId;
}

std::string tq_interstitialingame::DeviceIdSent() const {
    return GetWorld().Get<Device>().UniqueIdentifier();
}

void tq_interstitialingame::OnFirstFrame() {
    GetOwner().KeepAcrossScenes();
    const int now = Now();
    LayOut();
    // Each battle brings one; one that will show nothing goes at once, so that none are left behind.
    if (Base().empty())
        return GetOwner().Destroy();
    Preferences& saved = Preferences::Current();
    // Either condition is enough here. With marker 0, a time-out of 1300 and now 1000, this object
    // sets the marker and goes; the next one finds marker 1 and loads, whatever the time-out says.
    if (saved.GetInt("tqinstsecondtimepromo") == 1 || saved.GetInt("tqinstshowtimeoutpromo") < now) {
        LogInfo("{}", Url(Base(), Path(), {{"load", "0"}, {"bid", BundleIdSent()}, {"deviceid", DeviceIdSent()}}));
        StartRoutine(loadbanner(0));
    } else {
        saved.SetInt("tqinstsecondtimepromo", 1);
        GetOwner().Destroy();
    }
}

void tq_interstitialingame::OnNothingShown() {
    // Reached for an unusable reply and, through AfterZero, for a "zero" one, so neither leaves an
    // object behind that survives scene changes.
    GetOwner().Destroy();
}

void tq_interstitialingame::OnShown(const XmlElement& banner) {
    SaveTimeout(banner, "tqinstshowtimeoutpromo");
}

void tq_interstitialingame::OnTap() {
    LogInfo("click command {}", blink);
    const size_t colon = blink.find(':');
    if (colon != std::string::npos && blink.substr(0, colon) == "IAP") {
        const size_t next = blink.find(':', colon + 1);
        // Takes the text between the first and second colon: "IAP:gems:5" has them at 3 and 8, so
        // 4 characters from position 4 give "gems". Without a second colon the count is npos and
        // the rest of the link is taken.
        LogInfo("show inapp -> {}", blink.substr(colon + 1, next == std::string::npos ? next : next - colon - 1));
    }
}

void tq_interstitialingame::OnClosed() {
    GetOwner().Destroy();
}
