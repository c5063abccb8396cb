/*
 * Fills a scroll view with copies of a template row, stacked downwards at the template's height.
 * CreateRow places and colours one copy; the two list builders size the content and call it for
 * each row they need. The caller owns the list of references and passes it back to add or switch
 * rows.
 */
#pragma once

#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/ScrollView.h"
#include "flow/lists/RowItem.h"

namespace Taldorin::UI {

/// Builds lists of rows of one height under a scroll view's content, from a row on a template, and colours their
/// backgrounds in turn.
class RowHelper {
public:
    RowHelper() = delete;

    template <std::derived_from<RowItem> T>
    static T& CreateRow(const T& row, float offset, int index, engine::ScrollView& view,
                        const std::vector<engine::Color>& colours) {
        // The offset is the row height: at 40, rows 0, 1 and 2 get the vertical offsets -20, -60
        // and -100.
        engine::World& world = view.GetWorld();
        engine::SceneObject& copy = world.Spawn(row.GetOwner(), &view.Content->GetTransform());
        engine::Box::Around(copy)->SetOffset({0, -(offset / 2) - static_cast<float>(index) * offset});
        copy.GetTransform().SetLocalScale(engine::Vec3(1));
        T& made = *copy.Find<T>();
        // With two colours, rows 0 and 2 take the first and row 1 the second. An empty list leaves
        // the template's colour and must not reach the modulo.
        if (!colours.empty() && made.BackGround)
            made.BackGround->SetColor(colours[static_cast<size_t>(index) % colours.size()]);
        return made;
    }

    template <std::derived_from<RowItem> T>
    static std::vector<engine::Ref<T>> CreateRows(const T& row, int total, engine::ScrollView& view,
                                                  const std::vector<engine::Color>& colours, bool active) {
        const float height = Height(row);
        // Five rows of 40 make the content 200 high; a total of 0 gives height 0 and an empty
        // list.
        view.Content->SetOwnSize({0, static_cast<float>(total) * height});
        std::vector<engine::Ref<T>> rows;
        for (int index = 0; index < total; ++index) {
            T& made = CreateRow(row, height, index, view, colours);
            made.GetOwner().SetActive(active);
            rows.emplace_back(&made);
        }
        return rows;
    }

    /// The row at the index, activated, after creating whatever rows up to it are missing.
    template <std::derived_from<RowItem> T>
    static T& CreateRowsIfNotExist(const T& row, std::vector<engine::Ref<T>>& rows, int index, engine::ScrollView& view,
                                   const std::vector<engine::Color>& colours) {
        // An existing row is switched on without resizing the content. The index must not be
        // negative, and the entry must not be null.
        if (index < static_cast<int>(rows.size())) {
            rows[static_cast<size_t>(index)]->GetOwner().SetActive(true);
            return *rows[static_cast<size_t>(index)];
        }
        const float height = Height(row);
        // With three rows of height 40 and index 5, the content becomes 240 high and rows 3, 4 and
        // 5 are added.
        view.Content->SetOwnSize({0, static_cast<float>(index + 1) * height});
        for (int next = static_cast<int>(rows.size()); next <= index; ++next)
            rows.emplace_back(&CreateRow(row, height, next, view, colours));
        return *rows.back();
    }

    template <std::derived_from<RowItem> T>
    static void SetRowsActive(const std::vector<engine::Ref<T>>& rows, bool value) {
        for (const engine::Ref<T>& each : rows)
            if (each)
                each->GetOwner().SetActive(value);
    }

private:
    template <class T>
    static float Height(const T& row) {
        return engine::Box::Around(row.GetOwner())->Size().y;
    }
};

}
