#pragma once

#include "core/base/Singleton.h"
#include "services/moregames/AdBannerData.h"

namespace engine {
class Label;
}

namespace Taldorin::MoreGames {

class MoreGamesContent;

enum class ScreenOrientationType { Landscape, Portrait };

/// The page of the maker's other games: it downloads their list once a run, builds their tiles at its first
/// showing, and shows a preloader, a no-internet page or a no-items page as things stand. The back key may open and
/// close it.
class MoreGamesManager : public Singleton<MoreGamesManager> {
public:
    static constexpr bool DefaultSendMoreGamesVersion = true;
    static constexpr int Landscape = 0;
    static constexpr int Portrait = 1;

    std::string AndroidPublisherID;
    std::string iOSPubliserID;
    std::string AndroidMadsAddress;
    std::string iOSMadsAddress;
    bool UseHWBackButtonToClose = false;
    bool UseHWBackButtonToShow = false;
    bool AlwaysShowPreloader = false;
    bool SendMoreGamesVersion = DefaultSendMoreGamesVersion;
    engine::Ref<engine::SceneObject> ContainerLandscape;
    engine::Ref<engine::SceneObject> ContainerPortrait;
    std::vector<engine::Ref<MoreGamesContent>> Layouts;
    engine::Ref<engine::SceneObject> PreLoader;
    engine::Ref<engine::SceneObject> NoItemsLandscape;
    engine::Ref<engine::SceneObject> NoInternetLandscape;
    engine::Ref<engine::SceneObject> NoItemsPortrait;
    engine::Ref<engine::SceneObject> NoInternetPortrait;
    std::vector<engine::Ref<engine::Label>> UpdateMessage;

    engine::Event<> OnShow;
    engine::Event<> OnClose;
    engine::Event<> onDocProcessed;
    engine::Event<> onDocLoadError;

    static void Describe(engine::TypeBuilder<MoreGamesManager>& type);

    void Show();
    void Close();
    void Load();
    void DisplayBanners();
    void GoToPublisherPage();

    int BannerCount() const { return static_cast<int>(banners.size() + topBanners.size()); }
    bool IsShowing() const { return isShowing; }

    /// The game's bundle id: the last folder of the data path that starts with "com.".
    static std::string BundleIdOf(const std::string& dataPath);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    engine::Routine Download();
    void OnList(const std::string& error, const std::string& reply);
    bool HasNetwork() const;
    ScreenOrientationType DetectScreenOrientation() const;
    engine::Routine ShowBannersAfterPreloader();
    void ShowBanners();
    void SetLayoutDisplay();
    void ShowNoInternet();
    engine::Ref<engine::SceneObject> Container(ScreenOrientationType orientation) const;

    std::string bundleID;
    engine::Ref<MoreGamesContent> currentLayout;
    std::vector<AdBannerData> banners;
    std::vector<AdBannerData> topBanners;
    bool hasList = false;
    bool docIsDownloading = false;
    bool initCall = true;
    bool bannersShown = false;
    bool isShowing = false;
    ScreenOrientationType currentScreenOrientation = ScreenOrientationType::Landscape;
};

}
