#pragma once

#include "flow/groups/UISwitchMenu.h"
#include "flow/menus/MenuInterfaces.h"

namespace Taldorin::UI {

/// A help overlay of a menu, in pages: it opens by itself the first time its menu is shown, which the save
/// remembers by the overlay's name, and the menu's help button opens it again. Escape closes it, not its menu.
class TutorialUI : public UISwitchMenu, public IMenuBack {
public:
    std::vector<engine::Ref<UIButton>> CancelButtons;

    static void Describe(engine::TypeBuilder<TutorialUI>& type);

    bool Active() const { return active; }
    bool Seen() const { return _unlocked; }

    void ShowTutorial(bool show);
    void Next() override;
    void Previous() override;
    void SetSelection(int index) override;
    virtual void OnClick() { ShowTutorial(false); }
    bool CloseOnBack() override;

    /// Where the save keeps whether the overlay has been shown.
    std::string SavedKey() const;

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowControls(bool show);

    bool _unlocked = false;
    bool active = false;
};

}
