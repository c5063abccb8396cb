#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Routine.h"

namespace engine {
class ScrollView;
}

/// Moves a scroll view to its ends or to a place, at once or smoothly over a time.
class ScrollRectExtensions {
public:
    using SimpleMethod = engine::Action;

    ScrollRectExtensions() = delete;

    /// The far end: the bottom of a vertical view, the right of a horizontal one.
    static void ScrollToMax(engine::ScrollView& view);
    static void ScrollToMin(engine::ScrollView& view);

    /// On the view's axis; a horizontal view takes the position as it is, a vertical one from the bottom.
    static void ScrollTo(engine::ScrollView& view, float position);

    /// From `start`, or from where the view is for -1, to `end` along a smooth step, on game time. The callback
    /// runs a frame after the end is reached. A horizontal view is given 1 minus the value. The caller starts it.
    static engine::Routine ScrollTo(engine::Ref<engine::ScrollView> view, float end, float duration, float start,
                                    SimpleMethod callback);
};
