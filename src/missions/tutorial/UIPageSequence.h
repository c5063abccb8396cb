#pragma once

#include "engine/scene/Component.h"

/// Pages shown one after another: a lesson steps to the next page when the player has done what the page asks.
class UIPageSequence : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Pages;
    int currentIndex = 0;

    static void Describe(engine::TypeBuilder<UIPageSequence>& type);

    void Next();

    /// Any page but the first.
    void SkipTo(int page);

    int PageCount() const { return static_cast<int>(Pages.size()); }

protected:
    void OnWake() override;

    /// After the last page.
    virtual void OnFinished() {}

private:
    void ShowPage(int page, bool shown);
};
