/*
 * Switches between menu pages as a toggle group's selection changes. SetSelection lets the base
 * group act first, then shows the chosen page, hides the others and tells each its new state, and
 * at last raises OnIndexChanged and refreshes the page texts. Those texts are templates filled
 * from the index, the page count and CurrentMenu, so CurrentMenu has to be updated before they are
 * built.
 */
#include "flow/groups/UISwitchMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "engine/ui/text/Label.h"
#include "flow/menus/MenuUtilitys.h"

using namespace engine;

namespace Taldorin::UI {

namespace {

void ReplaceAll(std::string& text, std::string_view pattern, const std::string& by) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not expanded again. The pattern must not be empty.
    for (size_t at = text.find(pattern); at != text.npos; at = text.find(pattern, at + by.size()))
        text.replace(at, pattern.size(), by);
}

}

void PageExpressionInfo::Describe(TypeBuilder<PageExpressionInfo>& type) {
    type.Field("PageExpression", &PageExpressionInfo::PageExpression);
    type.Field("PageText", &PageExpressionInfo::PageText);
}

void UISwitchMenu::Describe(TypeBuilder<UISwitchMenu>& type) {
    type.Base<UIToggleGroup>();
    type.Field("PageExpressions", &UISwitchMenu::PageExpressions);
    type.Field("Menus", &UISwitchMenu::Menus);
    type.Field("CurrentMenu", &UISwitchMenu::CurrentMenu);
    type.Field("OnIndexChanged", &UISwitchMenu::OnIndexChanged);
    type.Method("DisableAllMenus", &UISwitchMenu::DisableAllMenus);
}

int UISwitchMenu::MaxSelection() const {
    return std::max(UIToggleGroup::MaxSelection(), static_cast<int>(Menus.size()));
}

void UISwitchMenu::SetSelection(int index) {
    UIToggleGroup::SetSelection(index);
    for (size_t page = 0; page < Menus.size(); ++page) {
        if (!Menus[page])
            continue;
        const bool chosen = static_cast<int>(page) == selectedIndex;
        Menus[page]->GetOwner().SetActive(chosen);
        MenuUtilitys::InterfaceFunctionCall(Menus[page]->GetTransform(), chosen ? MenuState::Open : MenuState::Close);
    }
    // An index outside the pages, such as -1, keeps the previous CurrentMenu, while the event and
    // the texts still get that index.
    if (index >= 0 && index < static_cast<int>(Menus.size()))
        CurrentMenu = Menus[static_cast<size_t>(index)];
    OnIndexChanged.Raise(index);
    SetPageText(index, PageExpressions);
}

void UISwitchMenu::DisableAllMenus() {
    // Hides the pages without sending them a Close state or changing the selection.
    for (const Ref<Box>& page : Menus)
        if (page)
            page->GetOwner().SetActive(false);
}

void UISwitchMenu::SetPageText(int index, const std::vector<PageExpressionInfo>& infos) {
    for (const PageExpressionInfo& info : infos)
        SetPageText(index, info);
}

void UISwitchMenu::SetPageText(int index, const PageExpressionInfo& info) {
    if (!info.PageText)
        return;
    std::string text = info.PageExpression;
    // Indexes start at zero but pages are shown from one: index 0 of 3 turns {Current}/{Total}
    // into 1/3. The name goes in last, so placeholders inside it are left alone.
    ReplaceAll(text, "{Current}", std::to_string(index + 1));
    ReplaceAll(text, "{Total}", std::to_string(MaxSelection()));
    // Before any page has been current there is no name to give.
    ReplaceAll(text, "{CurrentName}", CurrentMenu ? CurrentMenu->GetOwner().Name() : std::string());
    info.PageText->SetText(text);
}

}
