/*
 * Runs one pass of a container's layout: it collects the children's sizes, fits its own box to
 * them if asked, and leaves the measuring and placing to the derived class. A pass runs only when
 * the stale flag is set or the list of children differs from the last one. Enabling, a resize of
 * the box and Invalidate set the flag, and enabling also lists the layout with the Interface.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Interface.h"

namespace engine {

void LayoutItem::Describe(TypeBuilder<LayoutItem>& type) {
    type.Field("MinSize", &LayoutItem::minSize);
    type.Field("Grow", &LayoutItem::Grow);
    type.Field("Ignore", &LayoutItem::Ignore);
}

void LayoutItem::SetMinSize(Vec2 value) {
    if (std::exchange(minSize, value) == value)
        return;
    GetOwner().FindOrAdd<Box>()->SetOwnSize(value);
    // The parent compares only which children it has, so it must be told of a changed wish.
    if (const Ref<SceneObject> parent = GetOwner().Parent(); parent && parent->Find<Layout>())
        parent->Find<Layout>()->Invalidate();
}

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Order(-900);
    type.Field("Padding", &Layout::Padding);
    type.Field("Align", &Layout::Align);
    type.Field("Fit", &Layout::Fit);
}

bool Layout::ArrangeIfNeeded() {
    if (!stale && arrangedChildren == GetOwner().Children())
        return false;
    arrangedChildren = GetOwner().Children();
    const std::vector<Item> items = CollectItems();

    if (Fit != Directions::None) {
        Vec2 size = box->Size();
        // Items are offered the room inside the padding, which is then added back: items 200 wide
        // with 10 on either side need 220.
        const Vec2 needed = Measure(items, size - Padding.Total()) + Padding.Total();
        for (int axis = 0; axis < 2; ++axis)
            size[axis] = Includes(Fit, axis) ? needed[axis] : size[axis];
        box->SetSize(size);
    }
    Arrange(items, Padding.Inside(box->Area()));

    // An item may answer its new width with a new height, as wrapped text does.
    const std::vector<Item> after = CollectItems();
    // This overwrites any Invalidate that came during the pass, such as from the box's own resize,
    // so only items that changed size ask for another one.
    stale = !std::ranges::equal(items, after,
                                [](const Item& a, const Item& b) { return Distance(a.size, b.size) < 0.01f; });
    return true;
}

void Layout::OnWake() {
    box = GetOwner().FindOrAdd<Box>();
    box->Resized.Add(this, &Layout::Invalidate);
}

void Layout::OnEnabled() {
    stale = true;
    GetWorld().Get<Interface>().Add(*this);
}

void Layout::OnDisabled() {
    GetWorld().Get<Interface>().Remove(*this);
}

std::vector<Layout::Item> Layout::CollectItems() const {
    std::vector<Item> items;
    for (SceneObject* child : GetOwner().Children()) {
        const Ref<LayoutItem> wishes = child->Find<LayoutItem>();
        if (!child->IsActive() || (wishes && wishes->Ignore))
            continue;
        Box& childBox = *child->FindOrAdd<Box>();
        const Vec2 least = wishes ? wishes->MinSize() : Vec2(0);
        // Chosen for each axis by itself: an own size of (120, 40) with a minimum of (0, 60) gives
        // (120, 60).
        const Vec2 size = glm::mix(childBox.OwnSize(), least, glm::greaterThan(least, Vec2(0)));
        items.push_back({&childBox, size, wishes ? wishes->Grow : 0, least});
    }
    return items;
}

}
