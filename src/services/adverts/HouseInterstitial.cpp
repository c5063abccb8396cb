/*
 * Runs the life of a full-screen advert: load, show with time stopped, report, tap and close.
 * Derived kinds call LayOut first and then start loadbanner, which hands each outcome to a virtual
 * hook. Taps and accepted install checks all end in closenow, which restarts time and leaves
 * hiding the canvas to removenowdelay.
 */
#include "services/adverts/HouseInterstitial.h"

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/storage/XmlDocument.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr float CloseDelay = 0.05f;

/// The picture fills 96 % of the canvas's reference either way.
constexpr Vec2 LandscapeReference{1024, 768};
constexpr float PictureShare = 0.96f;

}

void HouseInterstitial::LayOut() {
    const Screen& screen = GetWorld().Get<Screen>();
    // A square screen counts as landscape. Portrait swaps the reference to 768 by 1024, so the
    // picture becomes 737.28 by 983.04 instead of 983.04 by 737.28.
    const bool landscape = screen.Width() >= screen.Height();
    const Vec2 reference = landscape ? LandscapeReference : Vec2(LandscapeReference.y, LandscapeReference.x);
    if (instImage)
        if (const Ref<Box> box = instImage->GetOwner().Find<Box>())
            box->SetOwnSize(reference * PictureShare);
    if (instcanvas) {
        if (const Ref<Canvas> canvas = instcanvas->Find<Canvas>())
            canvas->ReferenceSize = reference;
        // Stays hidden until loadbanner has its picture, so a load that brings no advert never
        // covers the game.
        instcanvas->SetActive(false);
    }
}

std::vector<std::pair<std::string, std::string>> HouseInterstitial::ReportQuery(const std::string& firstKey) const {
    std::vector<std::pair<std::string, std::string>> query{{firstKey, "1"}, {"spotid", spotid}};
    if (ReportsAdid())
        query.emplace_back("adid", adid);
    query.emplace_back("bid", BundleIdSent());
    query.emplace_back("deviceid", DeviceIdSent());
    return query;
}

void HouseInterstitial::ReadShared(const XmlElement&, bool) {}

Routine HouseInterstitial::loadbanner(int start) {
    std::string reply;
    const std::string url =
        Url(Base(), Path(), {{"load", std::to_string(start)}, {"bid", BundleIdSent()}, {"deviceid", DeviceIdSent()}});
    co_await Fetch(url, reply);
    std::string picture;
    try {
        const XmlElement banner = Banner(reply);
        // Read ahead of "packed", so a "zero" reply still updates the shared settings of a kind
        // that keeps them.
        ReadShared(banner, false);
        if (Read(banner, "packed") == "zero") {
            AfterZero();
            co_return;
        }
        picture = Read(banner, "image");
    } catch (const Unusable& failure) {
        LogUnusable(failure);
        OnNothingShown();
        co_return;
    }
    co_await ShowPicture(picture);
    if (instcanvas)
        instcanvas->SetActive(true);
    // Time stops only after the download has ended, so the game keeps running while the advert
    // loads.
    GetWorld().GetClock().SetScale(0);
    if (!KeepShown(reply))
        co_return;
    Report(Url(Base(), Path(), ReportQuery("impressieok")));
}

Routine HouseInterstitial::installcheck() {
    std::string reply;
    co_await Fetch(Url(Base(), Path(), ReportQuery("installcheck")), reply);
    try {
        // The reply is read only for its settings; one that cannot be used ends the routine before
        // closenow.
        ReadShared(Banner(reply), true);
    } catch (const Unusable& failure) {
        LogUnusable(failure);
        co_return;
    }
    closenow();
}

void HouseInterstitial::clicked() {
    LogInfo("click");
    StartRoutine(makeclick());
}

Routine HouseInterstitial::makeclick() {
    std::string reply;
    co_await Fetch(Url(Base(), Path(), ReportQuery("clicked")), reply);
    OnTap();
    closenow();
}

void HouseInterstitial::closenow() {
    // The clock is set going before the delayed removal starts, so play resumes without waiting
    // for the canvas to go.
    GetWorld().GetClock().SetScale(1);
    StartRoutine(removenowdelay());
}

Routine HouseInterstitial::removenowdelay() {
    co_await Seconds(CloseDelay);
    if (instcanvas)
        instcanvas->SetActive(false);
    // Comes last because a kind may destroy its owner here.
    OnClosed();
}
