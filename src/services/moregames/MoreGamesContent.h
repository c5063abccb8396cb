#pragma once

#include "engine/scene/Component.h"
#include "services/moregames/AdBannerData.h"

namespace engine {
class Box;
class Image;
class Label;
class ScrollView;
class Texture;
class Tween;
}

namespace Taldorin::MoreGames {

/// One game's tile: its picture, icon, name, message and install button, which opens the game's store page.
class BannerItem : public engine::Component {
public:
    std::string GameURL;
    engine::Ref<engine::Label> NameField;
    engine::Ref<engine::Image> Face;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Label> MessageText;
    engine::Ref<engine::Image> InstallButtonImage;
    engine::Ref<engine::Label> InstallButtonText;
    std::string bundleID;

    static void Describe(engine::TypeBuilder<BannerItem>& type);

    void OnClicked();
};

/// One layout of the more-games page: a scrolling column of tiles, the first placed in content and the rest made
/// from its template.
class MoreGamesContent : public engine::Component {
public:
    static constexpr const char* FirstMessage = "Play these games!";

    engine::Ref<engine::SceneObject> LoadingTemplate;
    engine::Ref<engine::SceneObject> ItemTemplate;
    engine::Ref<engine::Box> SmallGameContent;
    std::vector<engine::Ref<BannerItem>> Items;
    engine::Ref<engine::ScrollView> ScrollRect;
    engine::Ref<engine::Box> ContentRect;
    std::vector<engine::Ref<engine::SceneObject>> smallGames;
    int position = 0;
    int currentItems = 0;

    /// Shown when a picture or an icon cannot be had.
    engine::Ref<engine::Texture> FallbackImg;
    engine::Ref<engine::Texture> FallbackIconImg;

    static void Describe(engine::TypeBuilder<MoreGamesContent>& type);
    MoreGamesContent();
    ~MoreGamesContent() override;

    void PopulateNextItem(const AdBannerData& data);
    void ResetScrollPosition();
    void Reset();

protected:
    void OnEnabled() override;

private:
    engine::Routine DownloadPicture(BannerItem* item, std::string url, bool face);
    void Show(const engine::Ref<engine::Image>& image, std::unique_ptr<engine::Texture> picture,
              const engine::Ref<engine::Texture>& fallback);

    std::vector<engine::Ref<engine::RunningRoutine>> routines;
    std::vector<engine::Ref<engine::Tween>> tweens;
    std::vector<engine::Ref<engine::SceneObject>> loadingIcons;
    std::vector<std::unique_ptr<engine::Texture>> downloaded;
};

}
