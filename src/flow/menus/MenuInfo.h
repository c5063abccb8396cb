#pragma once

#include "engine/content/WiredEvent.h"
#include "flow/menus/MenuInterfaces.h"
#include "flow/menus/MenuKinds.h"

namespace engine {
class Box;
}

namespace Taldorin::UI {

/// One menu of a menu manager: its id, its rectangle, the time scale while it is current, the events of its states
/// and the effects that animate it. Applying a state shows or hides the rectangle, tells the rectangle's components
/// and starts the effects; the menu reports when the effects that it must wait for have ended.
struct MenuInfo {
    std::string Id;
    std::string Name;
    float TimeScale = 1;

    /// The sibling place given to the rectangle when the menu opens with effects; negative leaves it.
    int menuOrder = 0;

    /// The manager keeps the rectangle active from its wake to its first frame, so that its components wake.
    bool InitializeMenu = false;
    engine::Ref<engine::Box> MenuRect;

    engine::WiredEvent<> MenuOpen;
    engine::WiredEvent<> MenuDisable;
    engine::WiredEvent<> MenuClosed;

    /// Raised when the effects to be waited for have ended, and at once when there are none.
    engine::Event<MenuInfo*> OnEffectFinish;

    static void Describe(engine::TypeBuilder<MenuInfo>& type);

    MenuState GetMenuState() const { return menuState; }
    bool IsPlayingEffect() const { return isPlayingEffect; }

    void SetMenuState(MenuState state);

    /// Ignores an effect that is registered already.
    void AddEffect(IMenuEffect& effect);
    void RemoveEffect(IMenuEffect& effect);
    size_t EffectCount() const { return effects.size(); }

    /// The object whose listeners the menu's effects hold; they lapse with it.
    void SetOwner(engine::Object& value) { owner = &value; }

private:
    struct EffectsInfo {
        engine::Ref<IMenuEffect> Effect;

        /// The effect is still playing something that the menu waits for.
        bool WaitForEffectFinish = false;
    };

    void EffectFinish(IMenuEffect* effect);
    void EffectFinishCallback() { OnEffectFinish.Raise(this); }
    void InvokeMenuState(MenuState state) const;

    std::vector<EffectsInfo> effects;
    MenuState menuState = MenuState::Close;
    bool isPlayingEffect = false;
    engine::Object* owner = nullptr;
};

}
