/*
 * Runs the page from download to closing. Show starts the download while there is no list and
 * otherwise goes on to ShowBanners; Download hands its result to OnList, which parses it and calls
 * Show again for the first good list. ShowBanners fills the tiles at the first showing, and later
 * showings only switch objects on. The stored orientation selects the container, layout and
 * message objects, so ShowBanners detects it before anything else.
 */
#include "services/moregames/MoreGamesManager.h"

#include "engine/content/Settings.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "services/adverts/HouseAdvert.h"
#include "services/moregames/MoreGamesContent.h"

namespace Taldorin::MoreGames {

using namespace engine;

namespace {

constexpr double PreloaderSeconds = 1;

/// The probe waits this long for its page.
constexpr std::chrono::milliseconds ProbeWait{2000};

const HttpLimits ListLimits{std::chrono::milliseconds(8000), 1 << 20};

// Lets callers pass objects that content may have left unset.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}

void MoreGamesManager::Describe(TypeBuilder<MoreGamesManager>& type) {
    type.Field("AndroidPublisherID", &MoreGamesManager::AndroidPublisherID);
    type.Field("iOSPubliserID", &MoreGamesManager::iOSPubliserID);
    type.Field("iOSMadsAddress", &MoreGamesManager::iOSMadsAddress);
    type.Field("UseHWBackButtonToClose", &MoreGamesManager::UseHWBackButtonToClose);
    type.Field("UseHWBackButtonToShow", &MoreGamesManager::UseHWBackButtonToShow);
    type.Field("AlwaysShowPreloader", &MoreGamesManager::AlwaysShowPreloader);
    type.Field("SendMoreGamesVersion", &MoreGamesManager::SendMoreGamesVersion);
    type.Field("ContainerLandscape", &MoreGamesManager::ContainerLandscape);
    type.Field("ContainerPortrait", &MoreGamesManager::ContainerPortrait);
    type.Field("Layouts", &MoreGamesManager::Layouts);
    type.Field("PreLoader", &MoreGamesManager::PreLoader);
    type.Field("NoItemsLandscape", &MoreGamesManager::NoItemsLandscape);
    type.Field("NoInternetLandscape", &MoreGamesManager::NoInternetLandscape);
    type.Field("NoItemsPortrait", &MoreGamesManager::NoItemsPortrait);
    type.Field("NoInternetPortrait", &MoreGamesManager::NoInternetPortrait);
    type.Field("UpdateMessage", &MoreGamesManager::UpdateMessage);
    type.Method("Show", &MoreGamesManager::Show).Method("Close", &MoreGamesManager::Close);
    type.Method("GoToPublisherPage", &MoreGamesManager::GoToPublisherPage);
}

void MoreGamesManager::OnWake() {
    Singleton::OnWake();
    // The host comes from the settings and is not a described field. If it is empty, Download
    // reports an error without sending a request.
    AndroidMadsAddress = GetWorld().GetSettings().Text("adverts.host");
    if (!Layouts.empty())
        currentLayout = Layouts.front();
}

// Walks the path folder by folder. The min turns "not found" into the path's length, so the last
// folder ends there and the next start lies past the end. For "a/com.b/c", of length 9, start goes
// 0, 2, 8, 10 and the result is "com.b". A path with no match gives an empty string.
std::string MoreGamesManager::BundleIdOf(const std::string& dataPath) {
    std::string found;
    for (size_t start = 0; start <= dataPath.size();) {
        const size_t slash = std::min(dataPath.find('/', start), dataPath.size());
        const std::string folder = dataPath.substr(start, slash - start);
        if (folder.starts_with("com."))
            found = folder;
        start = slash + 1;
    }
    return found;
}

void MoreGamesManager::Show() {
    OnShow.Raise();
    SetShown(PreLoader, true);
    if (hasList) {
        if (!HasNetwork())
            return ShowNoInternet();
        if (AlwaysShowPreloader)
            StartRoutine(ShowBannersAfterPreloader());
        else
            ShowBanners();
        return;
    }
    // A call made while the list is on its way only puts up the preloader; no second request
    // starts.
    if (!docIsDownloading)
        Load();
}

Routine MoreGamesManager::ShowBannersAfterPreloader() {
    co_await RealSeconds(PreloaderSeconds);
    ShowBanners();
}

void MoreGamesManager::Load() {
    StartRoutine(Download());
}

Routine MoreGamesManager::Download() {
    bundleID = BundleIdOf(GetWorld().Get<Device>().PersistentDataPath().string());
    std::string url = fmt::format("http://{}/loadmoregames.php?bid={}", AndroidMadsAddress, bundleID);
    if (SendMoreGamesVersion)
        url += "&moregamesversion=1";
    // Set before the wait, so that Show calls made during it see the download.
    docIsDownloading = true;
    const std::shared_ptr<WebRequest> request =
        AndroidMadsAddress.empty() ? nullptr : GetWorld().Get<Http>().Get(url, ListLimits);
    if (request)
        co_await Done(request.get());
    // Cleared before OnList, so that a listener of onDocLoadError that calls Show can start a
    // fresh download.
    docIsDownloading = false;
    if (!request)
        OnList("there is no house advert server", "");
    else
        OnList(request->Reply().error, request->Reply().error.empty() ? request->Text() : "");
}

void MoreGamesManager::OnList(const std::string& error, const std::string& reply) {
    if (!error.empty()) {
        onDocLoadError.Raise();
        return ShowNoInternet();
    }
    SetShown(PreLoader, false);
    // The old entries go even if the new reply cannot be parsed. In that case hasList keeps its
    // value, so after a failed first parse the next Show downloads again.
    banners.clear();
    topBanners.clear();
    if (!ReadMoreGames(reply, banners, topBanners)) {
        LogWarning("{}: the list of games is no XML", LogName());
        return;
    }
    hasList = true;
    // The flag is cleared before Show runs, so the page opens by itself for the first parsed list
    // only.
    if (std::exchange(initCall, false))
        Show();
}

bool MoreGamesManager::HasNetwork() const {
    const std::string& page = GetWorld().GetSettings().Text("time.probe_url");
    // The fetch is made in line and not as a routine, so Show goes on only once it has an answer
    // or ProbeWait has passed. A reply without an error counts as a network.
    return Http::Fetch(page, {ProbeWait, 80, true}, NetworkPolicy::Of(GetWorld())).error.empty();
}

ScreenOrientationType MoreGamesManager::DetectScreenOrientation() const {
    const Screen& screen = GetWorld().Get<Screen>();
    // The comparison is strict, so a square screen counts as landscape.
    const bool portrait = screen.Height() > screen.Width();
    LogInfo("DetectScreenOrientation - Screen.orientation : {}", portrait ? "Portrait" : "LandscapeLeft");
    return portrait ? ScreenOrientationType::Portrait : ScreenOrientationType::Landscape;
}

Ref<SceneObject> MoreGamesManager::Container(ScreenOrientationType orientation) const {
    return orientation == ScreenOrientationType::Portrait ? ContainerPortrait : ContainerLandscape;
}

void MoreGamesManager::ShowBanners() {
    currentScreenOrientation = DetectScreenOrientation();
    if (!bannersShown) {
        // Runs before SetLayoutDisplay because that counts the games: if the only banner is
        // already installed and there are no top banners, the count is 0 and the no-items object
        // shows. Top banners are not filtered.
        std::erase_if(banners, [](const AdBannerData& game) { return HouseAdvert::isAppInstalled(game.BundleID); });
        SetLayoutDisplay();
        DisplayBanners();
        bannersShown = true;
    } else {
        SetLayoutDisplay();
        SetShown(PreLoader, false);
        SetShown(Container(currentScreenOrientation), true);
    }
    isShowing = true;
}

void MoreGamesManager::SetLayoutDisplay() {
    // The old layout goes off before the new one is chosen, so a change of orientation does not
    // leave both active.
    if (currentLayout) {
        currentLayout->ResetScrollPosition();
        currentLayout->GetOwner().SetActive(false);
    }
    const bool portrait = currentScreenOrientation == ScreenOrientationType::Portrait;
    if (BannerCount() == 0) {
        SetShown(portrait ? NoItemsPortrait : NoItemsLandscape, true);
        return;
    }
    // The orientation constants are indexes into Layouts, so content must list landscape first and
    // portrait second. With a single entry, a portrait screen finds no index 1 and keeps the
    // current layout.
    const size_t index = portrait ? Portrait : Landscape;
    if (index < Layouts.size())
        currentLayout = Layouts[index];
    if (currentLayout)
        currentLayout->GetOwner().SetActive(true);
}

void MoreGamesManager::ShowNoInternet() {
    const bool portrait = currentScreenOrientation == ScreenOrientationType::Portrait;
    // With the container active, OnFrame takes the page as shown, so the back key can close this
    // page too.
    SetShown(Container(currentScreenOrientation), true);
    SetShown(portrait ? NoInternetPortrait : NoInternetLandscape, true);
    const size_t index = portrait ? Portrait : Landscape;
    if (index < Layouts.size())
        currentLayout = Layouts[index];
    if (currentLayout)
        currentLayout->GetOwner().SetActive(false);
    SetShown(PreLoader, false);
}

void MoreGamesManager::DisplayBanners() {
    SetShown(PreLoader, false);
    SetShown(Container(currentScreenOrientation), true);
    if (!currentLayout)
        return;
    // Must come before the filling: it sets the tile counters back to 0, which lets the first game
    // take the placed tile.
    currentLayout->Reset();
    // Past this return the order holds at least one game, which order.front() below relies on.
    if (BannerCount() == 0)
        return;
    // One top banner leads, the ordinary ones follow and the other top banners close the column.
    // Top banners A, B, C with banners X, Y give A, X, Y, B, C.
    std::vector<AdBannerData> order;
    if (!topBanners.empty())
        order.push_back(topBanners.front());
    order.insert(order.end(), banners.begin(), banners.end());
    if (topBanners.size() > 1)
        order.insert(order.end(), topBanners.begin() + 1, topBanners.end());
    if (!order.front().UpdateMessage.empty())
        for (const Ref<Label>& label : UpdateMessage)
            if (label)
                label->SetText(order.front().UpdateMessage);
    for (const AdBannerData& game : order)
        currentLayout->PopulateNextItem(game);
}

void MoreGamesManager::OnFrame() {
    if (!GetWorld().Get<Input>().WentDown(Key::Escape))
        return;
    const Ref<SceneObject> container = Container(currentScreenOrientation);
    // Read from the container and not from isShowing, which ShowNoInternet does not set.
    const bool shown = container && container->IsActive();
    if (!shown && UseHWBackButtonToShow)
        Show();
    else if (shown && UseHWBackButtonToClose)
        Close();
}

void MoreGamesManager::Close() {
    OnClose.Raise();
    // Both containers go off, whichever orientation the page was opened in. The tiles and
    // bannersShown stay, so the next Show reuses them.
    SetShown(ContainerLandscape, false);
    SetShown(ContainerPortrait, false);
    isShowing = false;
}

void MoreGamesManager::GoToPublisherPage() {
    GetWorld().Get<Device>().OpenLink("market://search?q=pub:" + AndroidPublisherID);
}

}
