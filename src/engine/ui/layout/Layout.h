#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchoring.h"

namespace engine {

class Box;

/// Tells the layout of its parent how to treat its object.
class LayoutItem : public Component {
public:
    /// The share of a row's or column's spare room that the item takes, on top of its minimum size.
    float Grow = 0;

    /// The item keeps its own anchor, as a background does.
    bool Ignore = false;

    static void Describe(TypeBuilder<LayoutItem>& type);

    /// Where this is not zero it counts in place of the box's own size.
    Vec2 MinSize() const { return minSize; }
    void SetMinSize(Vec2 value);

private:
    Vec2 minSize;
};

/// Places the boxes of its active children, in their order. It works only when one of them or its own size changed.
class Layout : public Component {
public:
    Margin Padding;

    /// Where the children gather when they do not fill the box.
    Anchor Align;

    /// The directions in which the box takes the size of its content.
    Directions Fit = Directions::None;

    static void Describe(TypeBuilder<Layout>& type);

    void Invalidate() { stale = true; }

    /// False when there was nothing to do.
    bool ArrangeIfNeeded();

protected:
    struct Item {
        Box* box = nullptr;
        Vec2 size;
        float grow = 0;
        Vec2 least;
    };

    /// The room that the items need, when this much is offered.
    virtual Vec2 Measure(const std::vector<Item>& items, Vec2 offered) const = 0;
    virtual void Arrange(const std::vector<Item>& items, const Rect& room) const = 0;

    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<Item> CollectItems() const;

    Ref<Box> box;
    bool stale = true;

    /// Only compared, to notice children that came, went or changed places.
    std::vector<SceneObject*> arrangedChildren;
};

}
