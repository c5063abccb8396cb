/*
 * Applies a state to a menu and tracks the effects that hold it back. SetMenuState starts the
 * registered effects and marks those to be waited for; their ends come back through EffectFinish,
 * which raises OnEffectFinish after the last one. The effects' listeners capture the menu's
 * address, so a MenuInfo must not move while effects are registered, and SetOwner must come before
 * AddEffect.
 */
#include "flow/menus/MenuInfo.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "flow/menus/MenuUtilitys.h"

using namespace engine;

namespace Taldorin::UI {

void MenuInfo::Describe(TypeBuilder<MenuInfo>& type) {
    type.Field("Id", &MenuInfo::Id);
    type.Field("Name", &MenuInfo::Name);
    type.Field("TimeScale", &MenuInfo::TimeScale);
    type.Field("menuOrder", &MenuInfo::menuOrder);
    type.Field("InitializeMenu", &MenuInfo::InitializeMenu);
    type.Field("MenuRect", &MenuInfo::MenuRect);
    type.Field("MenuOpen", &MenuInfo::MenuOpen);
    type.Field("MenuDisable", &MenuInfo::MenuDisable);
    type.Field("MenuClosed", &MenuInfo::MenuClosed);
}

void MenuInfo::SetMenuState(MenuState state) {
    std::erase_if(effects, [](const EffectsInfo& entry) { return !entry.Effect; });
    // The rectangle must be set; the manager turns away menus without one before calling this.
    Transform& rect = MenuRect->GetTransform();

    // With nothing to animate, the rectangle is shown or hidden directly. The new state is stored
    // before the callback, so listeners already read it.
    if (effects.empty()) {
        rect.GetOwner().SetActive(state == MenuState::Open);
        isPlayingEffect = false;
        MenuUtilitys::InterfaceFunctionCall(rect, state);
        InvokeMenuState(state);
        menuState = state;
        EffectFinishCallback();
        return;
    }

    // Active even for closing, so that the effects can be seen; hiding the object afterwards is
    // left to an effect's finish state.
    rect.GetOwner().SetActive(true);
    // Marked first, so that an effect that ends at once is not waited for.
    for (EffectsInfo& entry : effects)
        entry.WaitForEffectFinish = true;
    // The loop walks a copy, because effects and listeners called from it may add or remove
    // entries in the real list.
    const auto playing = effects;
    for (const EffectsInfo& entry : playing) {
        if (!entry.Effect)
            continue;
        IMenuEffect& effect = *entry.Effect;
        if (state == MenuState::Open)
            effect.MenuOpen();
        else if (state == MenuState::Disable)
            effect.MenuDisable();
        else
            effect.MenuClose();
        MenuUtilitys::InterfaceFunctionCall(rect, state);
        InvokeMenuState(state);
        if (state == MenuState::Open && menuOrder >= 0)
            rect.GetOwner().SetSiblingIndex(menuOrder);
        // The entry is looked up again in the real list, since the copy's flags are not read
        // later.
        for (EffectsInfo& each : effects)
            if (each.Effect == entry.Effect && !effect.WaitforEffectToFinish())
                each.WaitForEffectFinish = false;
    }
    menuState = state;
    // Effects that need no waiting, and disabled ones that report no end, never hold the menu back.
    isPlayingEffect = std::ranges::any_of(effects, &EffectsInfo::WaitForEffectFinish);
    if (!isPlayingEffect)
        EffectFinishCallback();
}

void MenuInfo::EffectFinish(IMenuEffect* effect) {
    bool wasWaiting = false;
    for (EffectsInfo& entry : effects)
        if (entry.Effect.Get() == effect)
            wasWaiting = std::exchange(entry.WaitForEffectFinish, false);
    // Ends that nobody waits for are ignored. With two awaited effects, the first end stops here
    // because the other is still marked, and the second goes on to raise the callback.
    if (!wasWaiting || !isPlayingEffect || std::ranges::any_of(effects, &EffectsInfo::WaitForEffectFinish))
        return;
    isPlayingEffect = false;
    EffectFinishCallback();
}

void MenuInfo::AddEffect(IMenuEffect& effect) {
    // A second registration would add a second listener for the same effect.
    if (std::ranges::any_of(effects, [&](const EffectsInfo& entry) { return entry.Effect.Get() == &effect; }))
        return;
    effect.OnEffectFinish().Add(owner, [this](IMenuEffect* finished) { EffectFinish(finished); });
    effects.push_back({&effect, false});
}

void MenuInfo::RemoveEffect(IMenuEffect& effect) {
    const auto found =
        std::ranges::find_if(effects, [&](const EffectsInfo& entry) { return entry.Effect.Get() == &effect; });
    if (found == effects.end())
        return;
    // The listener is removed by its owner, which must be the one that AddEffect used.
    effect.OnEffectFinish().RemoveAllOf(owner);
    effects.erase(found);
}

void MenuInfo::InvokeMenuState(MenuState state) const {
    switch (state) {
    case MenuState::Open: MenuOpen.Raise(); break;
    case MenuState::Disable: MenuDisable.Raise(); break;
    case MenuState::Close: MenuClosed.Raise(); break;
    }
}

}
