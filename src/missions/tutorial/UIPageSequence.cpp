/*
 * Shows one page at a time, with currentIndex naming the page on show. An index equal to PageCount
 * means the sequence has ended.
 */
#include "missions/tutorial/UIPageSequence.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void UIPageSequence::Describe(TypeBuilder<UIPageSequence>& type) {
    type.Field("Pages", &UIPageSequence::Pages);
    type.Method("Next", &UIPageSequence::Next);
    type.Method("SkipTo", &UIPageSequence::SkipTo);
}

void UIPageSequence::OnWake() {
    if (Pages.empty())
        return;
    for (int page = 0; page < PageCount(); ++page)
        ShowPage(page, false);
    ShowPage(0, true);
}

void UIPageSequence::ShowPage(int page, bool shown) {
    if (page >= 0 && page < PageCount() && Pages[static_cast<size_t>(page)])
        Pages[static_cast<size_t>(page)]->SetActive(shown);
}

void UIPageSequence::Next() {
    // With 3 pages, Next from index 2 hides the last page, moves to 3 and calls OnFinished; each
    // further call only calls OnFinished again.
    if (currentIndex < PageCount()) {
        ShowPage(currentIndex, false);
        ++currentIndex;
        if (currentIndex < PageCount()) {
            ShowPage(currentIndex, true);
            return;
        }
    }
    OnFinished();
}

void UIPageSequence::SkipTo(int page) {
    // An ended sequence cannot be reopened, and a page out of range changes nothing.
    if (currentIndex >= PageCount() || page <= 0 || page >= PageCount())
        return;
    ShowPage(currentIndex, false);
    ShowPage(page, true);
    currentIndex = page;
}
