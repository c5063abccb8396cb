#pragma once

#include "engine/scene/Component.h"

namespace engine {
class LayoutItem;
class RunningRoutine;
class ScrollView;
}

namespace Taldorin::UI {
class UIDraggable;
class UIDroppable;
}

/// A list in a scroll view that keeps only the slots that can be seen, and one more. A spacer stands in for the rows
/// scrolled out above, and slots move from one end to the other as the view scrolls. Each slot holds the item of its
/// row, moved into it; an empty entry leaves the slot empty. The content lays its children out in a column or a row.
class UIScroll : public engine::Component {
public:
    enum class RepurposeMethod { TopGoesToBottom, BottomGoesToTop };

    // Kept for moving entries by drag and drop; nothing uses them yet.
    bool PlayerCanSwitchScrollKeys = false;
    bool PlayerCanRelocateScrollKeys = false;
    float ScrollKeySize = -1;
    engine::Ref<Taldorin::UI::UIDraggable> KeyDrag;
    engine::Ref<Taldorin::UI::UIDroppable> SlotDrag;
    engine::Ref<engine::Transform> KeyParent;

    /// The length of a slot along the axis, in canvas units.
    float ScrollSlotSize = -1;

    /// The items are padded with empty entries up to this many.
    int minimumSlots = 3;

    /// What a slot is made from; an empty box of the slot's size without one.
    engine::Ref<engine::SceneObject> ElementTemplate;

    bool InitialSlide = true;

    /// The opening slide starts this many items before the end.
    int SlideSlotAmount = 5;

    static void Describe(engine::TypeBuilder<UIScroll>& type);

    /// The items, one a row; change the list in place.
    std::vector<engine::Ref<engine::SceneObject>>& _scrollItemList() { return scrollItemList; }
    engine::ScrollView& _scrollRect();
    const std::vector<engine::Ref<engine::SceneObject>>& ActiveElements() const { return _activeElements; }
    int _itemCount() const { return static_cast<int>(scrollItemList.size()); }

    /// Rows above the first slot, as last shown.
    int RowsAbove() const { return _lastCulledAbove; }

    void Initialize();
    void UpdateElements(std::vector<engine::Ref<engine::SceneObject>> list);
    void RefreshElements();
    void StopMovement();
    void StopAutomaticMovement();
    void CompletedAutomaticMove() { InitialSlide = false; }

    /// Follows the view's position; the delta is not read.
    virtual void ScrollMoved(engine::Vec2 delta);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    bool IsVertical() const;
    int Axis() const { return IsVertical() ? 1 : 0; }
    void Measure();
    int RowsAboveNow();

    /// Slots for the rows from `above` on, at most `required` and never past the last item.
    int SlotsFor(int required, int above) const;
    void FillSlots(int required, int above, bool refresh);
    void AddSlot();
    void Repurpose(RepurposeMethod method);

    /// Puts into each slot the item of its row, and stores away the items of no slot.
    void ShowItems(int above);

    /// Takes every item out of the slots, so that none goes with a slot that is destroyed.
    void StoreItems();

    std::vector<engine::Ref<engine::SceneObject>> scrollItemList;
    engine::Ref<engine::ScrollView> sr;
    engine::Ref<engine::LayoutItem> _spacer;
    engine::Ref<engine::SceneObject> store;
    std::vector<engine::Ref<engine::SceneObject>> _activeElements;
    int _lastCulledAbove = -1;
    bool initialized = false;
    float scrollAreaSize = 0;
    int numSlotsVisibleInScrollArea = -1;
    int requiredSlotsInList = 0;
    float normalizedScroll = 1;
    engine::Ref<engine::RunningRoutine> movingScroll;
};
