/*
 * Sets a scroll view's position at once, or eases it there through a routine that moves it a
 * little each frame.
 */
#include "flow/lists/ScrollRectExtensions.h"

#include "engine/ui/controls/ScrollView.h"

using namespace engine;

void ScrollRectExtensions::ScrollToMax(ScrollView& view) {
    // Only the axis that scrolls is set, so this serves both kinds of view.
    view.SetPosition({1, 0});
}

void ScrollRectExtensions::ScrollToMin(ScrollView& view) {
    view.SetPosition({0, 0});
}

void ScrollRectExtensions::ScrollTo(ScrollView& view, float position) {
    view.SetPosition(view.Vertical ? Vec2(0, position) : Vec2(position, 0));
}

Routine ScrollRectExtensions::ScrollTo(Ref<ScrollView> view, float end, float duration, float start,
                                       SimpleMethod callback) {
    float t = 0;
    const Vec2 now = view->Position();
    const float from = start == -1 ? (view->Vertical ? now.y : now.x) : start;
    while (true) {
        // The end is tested before the step: with frames of 0.4 of the duration, t becomes 0.4,
        // 0.8 and 1.2, and the fourth pass runs the callback. While DeltaTime is 0 the routine
        // waits in place.
        if (t > 1) {
            callback();
            co_return;
        }
        t += Ratio(view->DeltaTime(), duration);
        const float value = Lerp(from, end, SmoothStep(0, 1, t));
        view->SetPosition(view->Vertical ? Vec2(0, value) : Vec2(1 - value, 0));
        co_await NextFrame();
    }
}
