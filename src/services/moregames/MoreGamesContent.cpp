/*
 * Fills one page layout with game tiles and loads their pictures. PopulateNextItem picks a tile
 * for a game, writes its texts and colours and starts the picture downloads; DownloadPicture waits
 * for its request and hands the result to Show, which puts up a fallback texture when there is no
 * picture. Routines, tweens, spinners and made tiles are kept in lists, so that Reset can stop and
 * destroy them before the next filling.
 */
#include "services/moregames/MoreGamesContent.h"

#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Box.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Label.h"
#include "services/moregames/PageTweens.h"

namespace Taldorin::MoreGames {

using namespace engine;

namespace {

// The fade and the delayed destruction of a spinner share this value, so the spinner goes as it
// turns clear.
constexpr float SpinnerFade = 1;
const HttpLimits PictureLimits{std::chrono::milliseconds(8000), 4 << 20};

}

void BannerItem::Describe(TypeBuilder<BannerItem>& type) {
    type.Field("NameField", &BannerItem::NameField).Field("Face", &BannerItem::Face).Field("Icon", &BannerItem::Icon);
    type.Field("MessageText", &BannerItem::MessageText);
    type.Field("InstallButtonImage", &BannerItem::InstallButtonImage);
    type.Field("InstallButtonText", &BannerItem::InstallButtonText);
    type.Method("OnClicked", &BannerItem::OnClicked);
}

void BannerItem::OnClicked() {
    GetWorld().Get<Device>().OpenLink(GameURL);
}

void MoreGamesContent::Describe(TypeBuilder<MoreGamesContent>& type) {
    type.Field("LoadingTemplate", &MoreGamesContent::LoadingTemplate);
    type.Field("ItemTemplate", &MoreGamesContent::ItemTemplate);
    type.Field("SmallGameContent", &MoreGamesContent::SmallGameContent);
    type.Field("Items", &MoreGamesContent::Items);
    type.Field("ScrollRect", &MoreGamesContent::ScrollRect);
    type.Field("ContentRect", &MoreGamesContent::ContentRect);
    type.Field("FallbackImg", &MoreGamesContent::FallbackImg);
    type.Field("FallbackIconImg", &MoreGamesContent::FallbackIconImg);
}

// Defined here because the header only forward-declares Texture, and destroying the unique_ptrs in
// downloaded needs the complete type.
MoreGamesContent::MoreGamesContent() = default;
MoreGamesContent::~MoreGamesContent() = default;

void MoreGamesContent::OnEnabled() {
    if (ContentRect) {
        // Only the sideways offset returns to 0; the vertical one is kept, so enabling the layout
        // does not scroll it.
        const Vec2 offset = ContentRect->Offset();
        ContentRect->SetOffset({0, offset.y});
    }
}

void MoreGamesContent::ResetScrollPosition() {
    if (ScrollRect)
        ScrollRect->SetPosition(Vec2(0));
}

// The first game after a Reset takes the tile placed in content, and later ones are spawned from
// the template. With one placed tile and three games, the first reuses it and two are made; with
// no placed tile all three are made.
void MoreGamesContent::PopulateNextItem(const AdBannerData& data) {
    Ref<BannerItem> item;
    if (currentItems == 0 && !Items.empty()) {
        item = Items.front();
    } else if (ItemTemplate && SmallGameContent) {
        SceneObject& made = GetWorld().Spawn(*ItemTemplate, SmallGameContent->GetTransform());
        made.SetActive(true);
        // Listed here so that Reset can destroy it and tell it from a placed tile.
        smallGames.push_back(made);
        item = made.Find<BannerItem>();
        Items.push_back(item);
    }
    // Counts every game asked for, even one that gets no tile, while position counts only the
    // tiles filled.
    ++currentItems;
    if (!item)
        return LogWarning("{}: there is no tile for '{}'", LogName(), data.Name);

    if (item->Face)
        routines.push_back(StartRoutine(DownloadPicture(item.Get(), data.ImageURL, true)));
    routines.push_back(StartRoutine(DownloadPicture(item.Get(), data.IconURL, false)));
    item->GameURL = data.MarketLink;
    if (item->NameField)
        item->NameField->SetText(data.Name);
    if (item->MessageText) {
        // A featured game shows its own message, and otherwise the first filled tile shows the
        // greeting. Other tiles keep the text they already have.
        if (data.IsFeatured)
            item->MessageText->SetText(data.InstallMessage);
        else if (position == 0)
            item->MessageText->SetText(FirstMessage);
    }
    // A colour with zero alpha counts as not given, and the tile keeps its own.
    if (item->InstallButtonImage && data.ButtonColor.a != 0)
        item->InstallButtonImage->SetColor(data.ButtonColor);
    if (item->InstallButtonText) {
        if (data.ButtonTextColor.a != 0)
            item->InstallButtonText->SetColor(data.ButtonTextColor);
        if (!data.InstallMessage.empty())
            item->InstallButtonText->SetText(data.InstallMessage);
    }
    item->bundleID = data.BundleID;
    ++position;
}

// The routine outlives the call that starts it, so it owns a copy of the address and follows the
// tile through a Ref, not through the raw pointer.
Routine MoreGamesContent::DownloadPicture(BannerItem* item, std::string url, bool face) {
    const Ref<BannerItem> tile = item;
    Ref<SceneObject> spinner;
    if (face && LoadingTemplate) {
        SceneObject& made = GetWorld().Spawn(*LoadingTemplate, tile->GetTransform());
        made.SetActive(true);
        // A random starting angle keeps spinners that start together from turning in step.
        made.GetTransform().SetLocalEuler({0, 0, static_cast<float>(GetRandom().Range(0, 360))});
        spinner = made;
        loadingIcons.push_back(spinner);
    }
    const std::shared_ptr<WebRequest> request = GetWorld().Get<Http>().Get(std::move(url), PictureLimits);
    co_await Done(request.get());
    // The tile may have been destroyed during the wait, so this test must come before anything
    // touches its images.
    if (!tile)
        co_return;
    if (spinner) {
        if (const Ref<Group> group = spinner->Find<Group>()) {
            Tween& fade = Tweens::Field(*group, &Group::Alpha, 0.0f, SpinnerFade).InRealTime();
            tweens.push_back(fade);
        }
        spinner->DestroyAfter(SpinnerFade);
    }
    const Ref<Image> image = face ? tile->Face : tile->Icon;
    if (image)
        if (const Ref<TweenIn> entrance = image->GetOwner().Find<TweenIn>())
            entrance->Animate();
    Show(image, request->DecodePicture(), face ? FallbackImg : FallbackIconImg);
}

void MoreGamesContent::Show(const Ref<Image>& image, std::unique_ptr<Texture> picture, const Ref<Texture>& fallback) {
    if (!image)
        return;
    // White brings back the alpha that Reset sets to 0; without it the picture would stay
    // invisible.
    image->SetColor(Colors::White);
    if (picture) {
        image->SetPicture(picture.get());
        // The image was given a bare pointer, so the texture must stay owned here for as long as
        // the image may draw it.
        downloaded.push_back(std::move(picture));
    } else
        image->SetPicture(fallback);
}

void MoreGamesContent::Reset() {
    position = currentItems = 0;
    for (const Ref<SceneObject>& made : smallGames)
        if (made)
            made->Destroy();
    // Matches tiles to made objects by owner, so it has to run before smallGames is cleared.
    // Placed tiles match nothing and stay for reuse.
    std::erase_if(Items, [&](const Ref<BannerItem>& item) {
        return std::ranges::any_of(
            smallGames, [&](const Ref<SceneObject>& made) { return item && made && &item->GetOwner() == made.Get(); });
    });
    smallGames.clear();
    StopTweens(tweens);
    for (const Ref<SceneObject>& spinner : loadingIcons)
        if (spinner)
            spinner->Destroy();
    loadingIcons.clear();
    // Stopping the downloads keeps a late reply for an earlier game from landing in a placed tile
    // that is reused for another.
    for (Ref<RunningRoutine>& routine : routines)
        StopRoutine(routine);
    routines.clear();
    for (const Ref<BannerItem>& item : Items)
        if (item)
            for (const Ref<Image>& image : {item->Face, item->Icon})
                if (image) {
                    image->SetColor({1, 1, 1, 0});
                    image->SetPicture(nullptr);
                }
}

}
