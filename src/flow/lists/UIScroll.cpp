/*
 * Shows a long list through a few reused slots. Items sit under an inactive store object and are
 * moved into slots while their rows are near the view; a spacer ahead of the slots takes the room
 * of the rows scrolled past. View movement leads to ScrollMoved, which works out the rows above,
 * reuses or rebuilds slots and hands out items. Initialize must have run first, and
 * _lastCulledAbove remembers the row count last applied, with -1 for none.
 */
#include "flow/lists/UIScroll.h"

#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "flow/drag/UIDraggable.h"
#include "flow/drag/UIDroppable.h"
#include "flow/lists/ScrollRectExtensions.h"

using namespace engine;

namespace {

// Holds just until the first ScrollMoved sizes the spacer from the rows above.
constexpr float SpacerStartSize = 100;
constexpr float SlideSeconds = 1;

}

void UIScroll::Describe(TypeBuilder<UIScroll>& type) {
    type.Field("PlayerCanSwitchScrollKeys", &UIScroll::PlayerCanSwitchScrollKeys);
    type.Field("PlayerCanRelocateScrollKeys", &UIScroll::PlayerCanRelocateScrollKeys);
    type.Field("ScrollSlotSize", &UIScroll::ScrollSlotSize);
    type.Field("ScrollKeySize", &UIScroll::ScrollKeySize);
    type.Field("minimumSlots", &UIScroll::minimumSlots);
    type.Field("ElementTemplate", &UIScroll::ElementTemplate);
    type.Field("KeyDrag", &UIScroll::KeyDrag);
    type.Field("SlotDrag", &UIScroll::SlotDrag);
    type.Field("KeyParent", &UIScroll::KeyParent);
    type.Field("scrollItemList", &UIScroll::scrollItemList);
    type.Field("InitialSlide", &UIScroll::InitialSlide);
    type.Field("SlideSlotAmount", &UIScroll::SlideSlotAmount);
    type.Method("RefreshElements", &UIScroll::RefreshElements);
    type.Method("StopMovement", &UIScroll::StopMovement);
    type.Method("StopAutomaticMovement", &UIScroll::StopAutomaticMovement);
}

ScrollView& UIScroll::_scrollRect() {
    if (!sr)
        Initialize();
    return *sr;
}

bool UIScroll::IsVertical() const {
    return sr && sr->Vertical;
}

void UIScroll::OnEnabled() {
    Initialize();
    if (!InitialSlide) {
        ScrollRectExtensions::ScrollTo(*sr, normalizedScroll);
        return;
    }
    const int count = _itemCount();
    // With 20 items and SlideSlotAmount 5 the slide starts at 15 / 20 = 0.75 and ends at 1. A list
    // no longer than SlideSlotAmount starts at 0.
    const float start = count > SlideSlotAmount ? static_cast<float>(count - SlideSlotAmount) / count : 0;
    movingScroll = StartRoutine(
        ScrollRectExtensions::ScrollTo(sr, 1, SlideSeconds, start, {this, &UIScroll::CompletedAutomaticMove}));
}

// Remembers the position for the next OnEnabled and unhooks from the view. Clearing the flag lets
// Initialize hook up again; the store, spacer and slots are kept.
void UIScroll::OnDisabled() {
    if (sr) {
        normalizedScroll = sr->Position()[Axis()];
        sr->OnMoved.Remove(this, &UIScroll::ScrollMoved);
    }
    initialized = false;
}

void UIScroll::Initialize() {
    if (initialized)
        return;
    sr = GetOwner().Find<ScrollView>();
    if (!sr)
        throw std::runtime_error(fmt::format("{} needs a ScrollView on its object", GetOwner().LogName()));
    if (!store) {
        store = &GetWorld().CreateObject("Stored", &GetTransform());
        store->SetActive(false);
    }
    if (!_spacer) {
        SceneObject& spacer = GetWorld().CreateObject("Spacer", &sr->Content->GetTransform());
        spacer.Add<Box>();
        _spacer = &spacer.Add<LayoutItem>();
        Vec2 least(0);
        least[Axis()] = SpacerStartSize;
        _spacer->SetMinSize(least);
        spacer.SetSiblingIndex(0);
    }
    sr->OnMoved.AddOnce(this, &UIScroll::ScrollMoved);
    // Must be set before UpdateElements, because RefreshElements and ScrollMoved return at once
    // while it is false.
    initialized = true;
    UpdateElements(scrollItemList);
}

void UIScroll::UpdateElements(std::vector<Ref<SceneObject>> list) {
    // Empty references pad a short list: 3 items with minimumSlots 8 give 8 entries, five of them
    // blank slots.
    while (static_cast<int>(list.size()) < minimumSlots)
        list.emplace_back();
    scrollItemList = std::move(list);
    RefreshElements();
}

void UIScroll::Measure() {
    // The -1 marks a view not yet measured; once measured, the numbers are kept.
    if (numSlotsVisibleInScrollArea != -1 || !sr)
        return;
    // The layout must run first, or the view's size could still be out of date.
    GetWorld().Get<Interface>().LayOut();
    scrollAreaSize = sr->ViewSize()[Axis()];
    // A view of 450 with slots of 100 shows 5 slots, and 6 are required, the extra one covering a
    // row partly scrolled out.
    numSlotsVisibleInScrollArea = std::max(CeilToInt(Ratio(scrollAreaSize, ScrollSlotSize)), 1);
    requiredSlotsInList = numSlotsVisibleInScrollArea + 1;
}

int UIScroll::RowsAboveNow() {
    Measure();
    const Vec2 position = sr->Position();
    // A vertical position counts from the bottom, so it is turned round to measure from the top.
    const float fraction = Clamp01(IsVertical() ? 1 - position.y : position.x);
    const int beyondView = _itemCount() - numSlotsVisibleInScrollArea;
    // With 20 items and 5 visible, half way gives 7 rows above. The end gives 15, capped to 14 so
    // that all 6 slots still have a row. A list that fits the view gives 0.
    return Clamp(FloorToInt(fraction * static_cast<float>(beyondView)), 0, std::max(beyondView - 1, 0));
}

int UIScroll::SlotsFor(int required, int above) const {
    return std::clamp(_itemCount() - above, 0, required);
}

void UIScroll::RefreshElements() {
    if (!initialized)
        return;
    const int above = RowsAboveNow();
    FillSlots(std::min(requiredSlotsInList, _itemCount()), above, false);
}

void UIScroll::FillSlots(int required, int above, bool refresh) {
    // Fewer items than slots give fewer slots, so that the list settles instead of filling again and again.
    const int wanted = SlotsFor(required, above);
    if (static_cast<int>(_activeElements.size()) != wanted) {
        // The items leave their slots first, as destroying a slot would take its children along.
        StoreItems();
        // A refresh rebuilds every slot; otherwise slots are added or dropped at the end until the
        // number fits.
        if (refresh) {
            for (const Ref<SceneObject>& slot : _activeElements)
                if (slot)
                    slot->Destroy();
            _activeElements.clear();
        }
        while (static_cast<int>(_activeElements.size()) < wanted)
            AddSlot();
        while (static_cast<int>(_activeElements.size()) > wanted) {
            _activeElements.back()->Destroy();
            _activeElements.pop_back();
        }
    }
    ScrollMoved(Vec2(0));
}

void UIScroll::AddSlot() {
    Transform& content = sr->Content->GetTransform();
    SceneObject& slot =
        ElementTemplate ? GetWorld().Spawn(*ElementTemplate, &content) : GetWorld().CreateObject("Slot", &content);
    Box& box = *slot.FindOrAdd<Box>();
    // A slot from the template keeps its own size, while all row arithmetic uses ScrollSlotSize,
    // so the two need to agree along the axis.
    if (!ElementTemplate) {
        Vec2 size = box.OwnSize();
        size[Axis()] = ScrollSlotSize;
        box.SetOwnSize(size);
    }
    slot.SetActive(true);
    _activeElements.emplace_back(&slot);
}

// The movement passed in is ignored: everything is worked out from the view's position, so callers
// can pass zero to force an update.
void UIScroll::ScrollMoved(Vec2 /*delta*/) {
    if (!initialized)
        return;
    const int count = _itemCount();
    Box& content = *sr->Content;
    Vec2 size = content.Size();
    size[Axis()] = ScrollSlotSize * static_cast<float>(count);
    content.SetSize(size);

    int above = RowsAboveNow();
    const int wanted = SlotsFor(requiredSlotsInList, above);
    if (static_cast<int>(_activeElements.size()) != wanted || above != _lastCulledAbove) {
        // Repurpose moves a single slot, so a jump is cut to one row: from 3 to 9 this call
        // applies 4, and OnFrame brings the rest.
        if (std::abs(above - _lastCulledAbove) > 1 && _lastCulledAbove != -1)
            above = _lastCulledAbove + (above > _lastCulledAbove ? 1 : -1);
        if (static_cast<int>(_activeElements.size()) == SlotsFor(requiredSlotsInList, above) &&
            _lastCulledAbove != -1 && above != _lastCulledAbove)
            Repurpose(above <= _lastCulledAbove ? RepurposeMethod::BottomGoesToTop : RepurposeMethod::TopGoesToBottom);
        else if (static_cast<int>(_activeElements.size()) != SlotsFor(requiredSlotsInList, above)) {
            // Stored before FillSlots, which calls back into ScrollMoved and compares against this
            // value.
            _lastCulledAbove = above;
            return FillSlots(requiredSlotsInList, above, true);
        }
    }
    Vec2 least(0);
    // Four rows above at a slot size of 100 make a spacer of 400, which keeps the slots at their
    // rows' true place.
    least[Axis()] = static_cast<float>(above) * ScrollSlotSize;
    _spacer->SetMinSize(least);
    _lastCulledAbove = above;
    ShowItems(above);
}

void UIScroll::OnFrame() {
    // A jump of several rows is caught up with one row a frame, also after the view has come to rest.
    if (initialized && _lastCulledAbove != -1 && RowsAboveNow() != _lastCulledAbove)
        ScrollMoved(Vec2(0));
}

// Moves one end slot to the other end, in both the list and the sibling order; the two must agree,
// since ShowItems assigns rows by list position. Going down, slots a, b, c become b, c, a.
void UIScroll::Repurpose(RepurposeMethod method) {
    if (_activeElements.size() < 2)
        return;
    if (method == RepurposeMethod::TopGoesToBottom) {
        std::rotate(_activeElements.begin(), _activeElements.begin() + 1, _activeElements.end());
        const int after = _activeElements[_activeElements.size() - 2]->SiblingIndex();
        _activeElements.back()->SetSiblingIndex(after + 1);
    } else {
        std::rotate(_activeElements.rbegin(), _activeElements.rbegin() + 1, _activeElements.rend());
        _activeElements.front()->SetSiblingIndex(_activeElements[1]->SiblingIndex());
    }
}

void UIScroll::ShowItems(int above) {
    std::vector<SceneObject*> shown;
    for (size_t position = 0; position < _activeElements.size(); ++position) {
        const size_t row = static_cast<size_t>(above) + position;
        const Ref<SceneObject>& item = row < scrollItemList.size() ? scrollItemList[row] : Ref<SceneObject>();
        if (!item || !_activeElements[position])
            continue;
        item->SetParent(&_activeElements[position]->GetTransform(), Keep::LocalPose);
        shown.push_back(item.Get());
    }
    // Items outside the shown rows return to the store; those already there are not moved again.
    for (const Ref<SceneObject>& item : scrollItemList)
        if (item && std::ranges::find(shown, item.Get()) == shown.end() && item->Parent() != store)
            item->SetParent(&store->GetTransform(), Keep::LocalPose);
}

void UIScroll::StoreItems() {
    for (const Ref<SceneObject>& item : scrollItemList)
        if (item)
            item->SetParent(&store->GetTransform(), Keep::LocalPose);
}

// Clears the view's velocity but leaves a running slide alone, as that sets the position itself.
void UIScroll::StopMovement() {
    if (sr)
        sr->Velocity = Vec2(0);
}

void UIScroll::StopAutomaticMovement() {
    StopRoutine(movingScroll);
}
