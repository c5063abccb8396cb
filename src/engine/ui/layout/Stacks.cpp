/*
 * Does the arithmetic of rows, columns and grids: Measure tells how much room the items need, and
 * Arrange gives each box its rectangle. A stack works along its axis, 0 for x and 1 for y, and
 * treats the other direction apart. A grid ignores the items' sizes and uses one cell size. Since
 * y grows upwards, columns and grid rows are counted down from the top.
 */
#include "engine/ui/layout/Stacks.h"

#include "engine/ui/Box.h"

namespace engine {

namespace {

// 7 by 3 gives 9 / 3 = 3. The divisor must be above zero.
int DivideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

}

void Stack::Describe(TypeBuilder<Stack>& type) {
    type.Base<Layout>();
    type.Field("Spacing", &Stack::Spacing);
    type.Field("Stretch", &Stack::Stretch);
    type.Field("Share", &Stack::Share);
}

Vec2 Stack::Measure(const std::vector<Item>& items, Vec2 /*offered*/) const {
    Vec2 needed;
    for (const Item& item : items) {
        // Spacing goes only between items: lengths of 50, 30 and 20 with a spacing of 10 need 120.
        needed[axis] += BaseLength(item) + (&item == &items.front() ? 0 : Spacing);
        needed[1 - axis] = std::max(needed[1 - axis], item.size[1 - axis]);
    }
    return needed;
}

void Stack::Arrange(const std::vector<Item>& items, const Rect& room) const {
    const int across = 1 - axis;
    float totalGrowth = 0;
    for (const Item& item : items)
        totalGrowth += Growth(item);
    // Negative when the items do not fit. They then keep their base lengths and stick out of the
    // room.
    const float spare = room.size[axis] - Measure(items, room.size)[axis];

    // Distances along a column count from its top.
    const Vec2 lean = Align.Center();
    // Growing items use up the spare room, so there is nothing to align. Otherwise, with 100
    // spare, a column leaning to the top starts at 0 and one leaning to the bottom at 100.
    float distance = totalGrowth > 0 ? 0 : spare * (axis == 0 ? lean.x : 1 - lean.y);
    for (const Item& item : items) {
        Rect part;
        // With 60 spare, growths of 1 and 2 add 20 and 40.
        part.size[axis] = BaseLength(item) + std::max(spare, 0.0f) * Ratio(Growth(item), totalGrowth);
        part.size[across] = Stretch ? room.size[across] : item.size[across];
        part.min[axis] = axis == 0 ? room.min.x + distance : room.Max().y - distance - part.size.y;
        part.min[across] = room.min[across] + (room.size[across] - part.size[across]) * lean[across];
        item.box->Cover(part);
        distance += part.size[axis] + Spacing;
    }
}

void Grid::Describe(TypeBuilder<Grid>& type) {
    type.Base<Layout>();
    type.Field("Cell", &Grid::Cell);
    type.Field("Spacing", &Grid::Spacing);
    type.Field("Columns", &Grid::Columns);
    type.Field("Rows", &Grid::Rows);
}

Vec2 Grid::Measure(const std::vector<Item>& items, Vec2 offered) const {
    const int cells = static_cast<int>(items.size());
    const int columns = CountColumns(cells, offered.x);
    // Seven cells in 3 columns make 3 rows; at a cell of 50 and a spacing of 10 that is 3 * 60 -
    // 10 = 170 each way. Without items the height would be minus the spacing, hence the limit at
    // zero.
    return glm::max(Vec2(columns, DivideRoundingUp(cells, columns)) * (Cell + Spacing) - Spacing, Vec2(0));
}

void Grid::Arrange(const std::vector<Item>& items, const Rect& room) const {
    const int cells = static_cast<int>(items.size());
    const int columns = CountColumns(cells, room.size.x);
    const Vec2 used = Measure(items, room.size);
    // The low corner of the top left cell, so the last term climbs from the bottom row to the top
    // one.
    const Vec2 first = room.min + (room.size - used) * Align.Center() + Vec2(0, used.y - Cell.y);
    for (int index = 0; index < cells; ++index) {
        // In 3 columns, index 4 is one step right and one down.
        const Vec2 steps(index % columns, -(index / columns));
        items[static_cast<size_t>(index)].box->Cover({first + steps * (Cell + Spacing), Cell});
    }
}

int Grid::CountColumns(int cells, float width) const {
    if (Columns > 0)
        return Columns;
    // The added spacing makes up for the gap that the last column lacks: a width of 170 holds (170
    // + 10) / 60 = 3 cells of 50.
    const int wanted =
        Rows > 0 ? DivideRoundingUp(cells, Rows) : FloorToInt(Ratio(width + Spacing.x, Cell.x + Spacing.x));
    // Callers divide by the result, so it is at least 1 even without cells. The limit to the
    // number of cells lets a single short row be aligned by its real width.
    return std::max(std::min(wanted, cells), 1);
}

}
