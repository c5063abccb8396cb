#pragma once

#include "core/data/ShipStats.h"
#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"

class GaragePlayer;
class PlayerShipData;

namespace engine {
class Image;
class Label;
class Sprite;
class Texture;
class Transform;
}

namespace Taldorin::UI {
class UIButton;
}

namespace Taldorin::Garage {
class GarageMenu;
}

namespace Taldorin::Customization {

class SkinItem;

/// A paged list of things to fit to the shown vehicle (flags, skins, special guns): each entry can be tried on the
/// vehicle, bought and fitted. What was bought is kept per list; what is fitted goes into the vehicle's record, so
/// that the battle builds the vehicle with it. Closing the list puts back what is fitted.
class CustomizationUI : public engine::Component {
public:
    /// Owned by everyone from the start.
    static constexpr const char* defaultSkinId = "Default";

    engine::Ref<engine::Label> PageCountText;
    engine::Ref<UI::UIButton> NextButton;
    /// The previous page.
    engine::Ref<UI::UIButton> PreviewButton;
    engine::Ref<UI::UIButton> BuyButton;
    engine::Ref<UI::UIButton> VideoAdButton;
    engine::Ref<engine::Image> CurrentCurrency;
    int TotalItems = 4;
    engine::Ref<engine::Transform> SpawnParent;
    engine::Ref<engine::SceneObject> SkinItemTemplate;
    engine::Ref<engine::Sprite> HardCurrencyIcon;
    engine::Ref<engine::Sprite> SoftCurrencyIcon;

    static void Describe(engine::TypeBuilder<CustomizationUI>& type);

    /// The key under which the ids bought in this list are saved.
    virtual std::string unLockSaveId() const { return {}; }
    virtual std::string analyticsId() const { return {}; }

    const std::vector<engine::Ref<SkinItem>>& ListItems() const { return listItems; }
    int CurrentPageIndex() const { return _currentPageIndex; }

    /// The place in the whole list of a slot of the shown page, or of another page.
    int GetIndex(int index) const { return GetIndex(index, _currentPageIndex); }
    int GetIndex(int index, int currentIndex) const;

    /// The index of the last page that has entries.
    virtual int CalcMaxPages() const;

    void OnNextClick();
    /// To the previous page.
    void OnPreviewClick();
    void OnBuyClick();

    virtual void OnEquipClick(int index);
    virtual void OnPreviewClick(int index);
    virtual void OnBuyClick(int index);

    bool ItemUnlocked(const std::string& id) const;
    void UnlockItem(const std::string& id);
    void UnlockItem(int index);

    /// Unlocks and fits the selected entry for free.
    void OnClickVideoAd();
    void UnLockFreeItem();

    engine::Ref<engine::Sprite> GetCurrencyIcon(CurrencyType currencyType) const;

    /// A record's empty choice is the default one.
    static std::string SkinId(const std::string& id) { return id.empty() ? defaultSkinId : id; }

protected:
    struct Entry {
        std::string id;
        engine::Ref<engine::Sprite> icon;
        engine::Ref<engine::Texture> picture;
        int price = 0;
        CurrencyType currency = CurrencyType::HardCurrency;
    };

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void CreateButtons();
    virtual void UpdateItems(int index, bool resetSelection);
    void SetPageText();
    void UpdateButtons();

    // What each kind of list lists, where its choice is kept in the record, and how it shows on the vehicle.
    virtual int EntryCount() const { return 0; }
    virtual Entry EntryAt(int /*index*/) const { return {}; }
    virtual std::string& Fitted(ShipStats& stats) const { return stats.SkinId; }
    virtual void TryOn(const std::string& /*id*/) {}
    virtual void OnFitted(const std::string& /*id*/) {}
    virtual void ShowEntry(const Entry& /*entry*/) {}
    virtual void ShowPage(int /*firstFitted*/) {}

    /// The base's closing step: the fitted skin back on the garage's shown vehicle.
    void PutSavedSkinBack();

    engine::Ref<Taldorin::Garage::GarageMenu> _garageMenu;
    engine::Ref<GaragePlayer> _garagePlayer;
    engine::Ref<PlayerShipData> _playerShipData;
    std::vector<std::string> _unlockedItems;
    int _currentPageIndex = 0;
    int _currentItemIndex = 0;
    std::vector<engine::Ref<SkinItem>> listItems;

private:
    void Select(int slot);
    void HideBuyButton();
    std::optional<Entry> EntryOfSlot(int slot) const;
};

}
