#pragma once

#include "engine/content/WiredEvent.h"
#include "flow/groups/UIToggleGroup.h"

namespace engine {
class Box;
class Label;
}

namespace Taldorin::UI {

/// A text to fill from a template that names the page, such as "{Current}/{Total}" or "{CurrentName}".
struct PageExpressionInfo {
    std::string PageExpression;
    engine::Ref<engine::Label> PageText;

    static void Describe(engine::TypeBuilder<PageExpressionInfo>& type);
};

/// A choice that shows one page of several: tabs, shop pages, episodes. The pages hear of being opened and closed as
/// menus do, and page labels tell where the player is.
class UISwitchMenu : public UIToggleGroup {
public:
    /// Tells the index of the page chosen.
    using IndexEvent = engine::WiredEvent<int>;

    std::vector<PageExpressionInfo> PageExpressions;
    std::vector<engine::Ref<engine::Box>> Menus;

    /// The page of the current choice; it stays when the choice leaves the pages.
    engine::Ref<engine::Box> CurrentMenu;
    IndexEvent OnIndexChanged;

    static void Describe(engine::TypeBuilder<UISwitchMenu>& type);

    /// The larger of the number of buttons and the number of pages.
    int MaxSelection() const override;
    void SetSelection(int index) override;

    /// Hides every page, telling none of them.
    virtual void DisableAllMenus();
    virtual void SetPageText(int index, const PageExpressionInfo& info);
    virtual void SetPageText(int index, const std::vector<PageExpressionInfo>& infos);
};

}
