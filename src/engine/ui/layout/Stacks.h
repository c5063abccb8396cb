#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

/// Sets its children one after another along an axis.
class Stack : public Layout {
public:
    float Spacing = 0;

    /// The children take the whole room across the axis.
    bool Stretch = false;

    /// The children divide the room along the axis equally.
    bool Share = false;

    static void Describe(TypeBuilder<Stack>& type);

protected:
    explicit Stack(int axis) : axis(axis) {}

    Vec2 Measure(const std::vector<Item>& items, Vec2 offered) const override;
    void Arrange(const std::vector<Item>& items, const Rect& room) const override;

private:
    float Growth(const Item& item) const { return Share ? 1 : item.grow; }
    float BaseLength(const Item& item) const { return Growth(item) > 0 ? item.least[axis] : item.size[axis]; }

    int axis;
};

/// From left to right.
class Row : public Stack {
public:
    Row() : Stack(0) {}
};

/// From top to bottom.
class Column : public Stack {
public:
    Column() : Stack(1) {}
};

/// Sets its children in cells of one size, row by row from the top left.
class Grid : public Layout {
public:
    Vec2 Cell{100};
    Vec2 Spacing;

    /// With neither given, a row holds as many cells as fit.
    int Columns = 0;
    int Rows = 0;

    static void Describe(TypeBuilder<Grid>& type);

protected:
    Vec2 Measure(const std::vector<Item>& items, Vec2 offered) const override;
    void Arrange(const std::vector<Item>& items, const Rect& room) const override;

private:
    int CountColumns(int cells, float width) const;
};

}
