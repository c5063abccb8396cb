/*
 * Keeps a list of spawned items and one index into it, and shows an item by activating its owner
 * and deactivating the others. The first frame fills the list through SpawnShopItems and shows the
 * current place; after that the buttons go through SetCurrentItemIndex, which clamps the index and
 * calls the virtual ShowItem. The base ShowItem raises OnItemChanged last, so listeners already
 * find the new item in CurrentItem.
 */
#pragma once

#include "combat/cameras/CameraTouchPanel.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "flow/buttons/UIButton.h"

#include <cmath>
#include <map>

namespace Taldorin::Garage {

/// A carousel of items of which one is shown at a time, stepped through with next and previous buttons and turned
/// by a drag panel. Carousels are found by their id; the first one of an id to wake holds it.
template <class T>
class ItemSelect : public engine::Component {
public:
    std::string ID;

    /// Next and previous stop at the ends rather than wrap round.
    bool clampItemSelect = false;
    engine::Ref<UI::UIButton> NextButton;
    engine::Ref<UI::UIButton> PreviousButton;
    engine::Ref<UI::UIButton> NewMechsButton;
    engine::Ref<engine::Transform> ItemParent;
    engine::Ref<::CameraTouchPanel> CameraTouchPanel;
    bool CanRotateItem = true;

    /// After every show of an item.
    engine::Event<> OnItemChanged;

    static void Describe(engine::TypeBuilder<ItemSelect>& type) {
        type.Field("ID", &ItemSelect::ID);
        type.Field("clampItemSelect", &ItemSelect::clampItemSelect);
        type.Field("NextButton", &ItemSelect::NextButton);
        type.Field("PreviousButton", &ItemSelect::PreviousButton);
        type.Field("NewMechsButton", &ItemSelect::NewMechsButton);
        type.Field("ItemParent", &ItemSelect::ItemParent);
        type.Field("CameraTouchPanel", &ItemSelect::CameraTouchPanel);
        type.Field("CanRotateItem", &ItemSelect::CanRotateItem);
        type.Method("ShowNextItem", &ItemSelect::ShowNextItem);
        type.Method("ShowPreviousItem", &ItemSelect::ShowPreviousItem);
        type.Method("ShowNewestMech", &ItemSelect::ShowNewestMech);
    }

    // An unknown id gives an empty reference. Each T has a map of its own, so a carousel of
    // another item type is not found here even under the same id.
    static engine::Ref<ItemSelect> GetInstance(const std::string& id) {
        const auto found = _instances.find(id);
        return found == _instances.end() ? engine::Ref<ItemSelect>() : found->second;
    }

    const std::vector<engine::Ref<T>>& Items() const { return items; }

    // Null while the list is empty, as it is until the first frame has spawned the items, so
    // callers test the result.
    virtual engine::Ref<T> CurrentItem() const {
        if (_currentItemIndex < 0 || _currentItemIndex >= static_cast<int>(items.size()))
            return nullptr;
        return items[_currentItemIndex];
    }
    virtual int CurrentItemIndex() const { return _currentItemIndex; }
    // Clamps to the ends: with 5 items, 7 becomes 4. The inner max keeps the upper bound at 0 for
    // an empty list, since std::clamp needs a lower bound no greater than the upper one. The item
    // is shown again even when the index stays the same.
    virtual void SetCurrentItemIndex(int value) {
        _currentItemIndex = std::clamp(value, 0, std::max(0, static_cast<int>(items.size()) - 1));
        ShowItem(_currentItemIndex);
    }

    void ShowNextItem() {
        const int count = static_cast<int>(items.size());
        if (count == 0)
            return;
        if (!clampItemSelect)
            SetCurrentItemIndex(Repeat(_currentItemIndex + 1, count));
        else if (_currentItemIndex + 1 < count)
            SetCurrentItemIndex(_currentItemIndex + 1);
    }

    void ShowPreviousItem() {
        const int count = static_cast<int>(items.size());
        if (count == 0)
            return;
        if (!clampItemSelect)
            SetCurrentItemIndex(Repeat(_currentItemIndex - 1, count));
        else if (_currentItemIndex - 1 >= 0)
            SetCurrentItemIndex(_currentItemIndex - 1);
    }

    /// The walking vehicles begin at the eighth place of the garage.
    virtual void ShowNewestMech() { SetCurrentItemIndex(NewestMechIndex); }

    virtual bool ItemOwned(int /*index*/) { return true; }

    /// Shows only that item.
    virtual void ShowItem(int index) {
        for (int each = 0; each < static_cast<int>(items.size()); ++each)
            if (items[each])
                items[each]->GetOwner().SetActive(each == index);
        OnItemChanged.Raise();
    }

protected:
    static constexpr int NewestMechIndex = 7;

    // An entry whose reference tests empty counts as free, so a new carousel can take that id
    // over.
    void OnWake() override {
        if (!_instances.contains(ID) || !_instances[ID])
            _instances[ID] = this;
    }

    void OnFirstFrame() override {
        items = SpawnShopItems();
        ShowItem(CurrentItemIndex());
    }

    void OnDestroyed() override { _instances.erase(ID); }

    void OnEnabled() override {
        if (NextButton)
            NextButton->onClick.Add(this, &ItemSelect::ShowNextItem);
        if (PreviousButton)
            PreviousButton->onClick.Add(this, &ItemSelect::ShowPreviousItem);
        if (NewMechsButton)
            NewMechsButton->onClick.Add(this, &ItemSelect::ShowNewestMech);
    }

    void OnDisabled() override {
        if (NextButton)
            NextButton->onClick.Remove(this, &ItemSelect::ShowNextItem);
        if (PreviousButton)
            PreviousButton->onClick.Remove(this, &ItemSelect::ShowPreviousItem);
        if (NewMechsButton)
            NewMechsButton->onClick.Remove(this, &ItemSelect::ShowNewestMech);
    }

    void OnFrame() override { UpdateRotateItem(); }

    // Sets the panel's rotation outright rather than adding to it, so a newly shown item takes
    // whatever angle the panel holds.
    virtual void UpdateRotateItem() {
        const engine::Ref<T> item = CurrentItem();
        if (CameraTouchPanel && item && CanRotateItem)
            item->GetTransform().SetLocalRotation(CameraTouchPanel->GetRotation());
    }

    virtual std::vector<engine::Ref<T>> SpawnShopItems() { return {}; }

    int _currentItemIndex = 0;
    std::vector<engine::Ref<T>> items;

private:
    // Uses floor because the % operator keeps the sign of a negative value. With 8 items, -1 gives
    // -1 + 8 = 7 and 8 gives 8 - 8 = 0. The count must not be zero, which both callers rule out
    // first.
    static int Repeat(int value, int count) {
        return static_cast<int>(static_cast<float>(value) - std::floor(static_cast<float>(value) / count) * count);
    }

    static inline std::map<std::string, engine::Ref<ItemSelect>> _instances;
};

}
