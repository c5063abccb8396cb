/*
 * Opens and closes menus and keeps a history of them, newest first. State changes go through
 * SetMenuState, which follows one menu's effects at a time and parks a request for another menu
 * until they end; the time scale and OnMenuChanged do not wait for that. Waking prepares the
 * menus, the first frame opens the startup menu, and menus queued for a scene follow after it. The
 * history points into Menus, so that list must not be resized while menus are in use.
 */
#include "flow/menus/MenuManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "flow/menus/MenuInterfaces.h"
#include "flow/menus/MessageMenu.h"

using namespace engine;

namespace Taldorin::UI {

void MenuSettings::Describe(TypeBuilder<MenuSettings>& type) {
    type.Field("closeParent", &MenuSettings::closeParent);
    type.Field("saveInHistory", &MenuSettings::saveInHistory);
}

void MenuManager::Describe(TypeBuilder<MenuManager>& type) {
    // Before the screens that read it, and before the effects that join its menus.
    type.Order(-650);
    type.Field("Menus", &MenuManager::Menus);
    type.Field("StartupMenu", &MenuManager::StartupMenu);
    type.Field("OutOfFocusMenu", &MenuManager::OutOfFocusMenu);
    type.Field("IgnoreStartupMenu", &MenuManager::IgnoreStartupMenu);
    type.Field("CloseCurrentMenuKey", &MenuManager::CloseCurrentMenuKey);
    type.Method("OpenMenu",
                static_cast<MenuInfo* (MenuManager::*)(const std::string&, bool, bool)>(&MenuManager::OpenMenu));
    type.Method("CloseMenu", static_cast<void (MenuManager::*)(const std::string&)>(&MenuManager::CloseMenu));
    type.Method("CloseCurrentMenu", &MenuManager::CloseCurrentMenu);
    type.Method("CloseAllMenus", &MenuManager::CloseAllMenus);
}

Ref<MenuManager> MenuManager::Instance() {
    // The search serves callers that ask before a manager has registered itself on waking. The
    // result is empty when the world has none.
    if (!instance)
        instance = World::Current().Find<MenuManager>();
    return instance;
}

MenuInfo* MenuManager::GetMenuInfo(std::string_view id) {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &Menus[static_cast<size_t>(index)];
}

int MenuManager::IndexOf(std::string_view id) const {
    // With duplicate ids the first menu wins.
    for (size_t index = 0; index < Menus.size(); ++index)
        if (Menus[index].Id == id)
            return static_cast<int>(index);
    return -1;
}

MenuInfo* MenuManager::OpenMenu(const std::string& id, const MenuSettings& settings) {
    return OpenMenu(id, settings.closeParent, settings.saveInHistory);
}

MenuInfo* MenuManager::OpenMenu(const std::string& id, bool closeParent, bool saveInHistory) {
    // An empty id opens nothing, so an unset StartupMenu or OutOfFocusMenu needs no check by the
    // caller.
    const int index = id.empty() ? -1 : IndexOf(id);
    return index < 0 ? nullptr : OpenMenu(index, closeParent, saveInHistory);
}

MenuInfo* MenuManager::OpenMenu(int index, bool closeParent, bool saveInHistory) {
    if (index < 0 || index >= static_cast<int>(Menus.size()))
        return nullptr;
    MenuInfo* menu = &Menus[static_cast<size_t>(index)];
    // Reopening the current menu changes no state and raises no event.
    if (menu == currentMenu())
        return menu;
    // With an empty history the clock runs at the game's own scale. If that is 1 and the menu sets
    // 0, then 1 is kept for later; a second menu opened over it does not overwrite it with 0.
    if (history.empty())
        resetTimeScale = GetClock().Scale();
    // The parent is only disabled and stays in the history, so it can return later. This request
    // comes before the opening, so a parent with effects to wait for delays the new menu.
    if (closeParent && !history.empty())
        SetMenuState(history.front(), MenuState::Disable);
    SetMenuState(menu, MenuState::Open);
    SetTimeScale(menu->TimeScale);
    if (saveInHistory) {
        // A menu appears in the history at most once. Opening A over [B, A] gives [A, B].
        std::erase(history, menu);
        history.insert(history.begin(), menu);
    }
    MenuChanged(menu);
    return menu;
}

void MenuManager::CloseMenu(const std::string& id) {
    if (const int index = id.empty() ? -1 : IndexOf(id); index >= 0)
        CloseMenu(index);
}

void MenuManager::CloseMenu(int index) {
    if (index < 0 || index >= static_cast<int>(Menus.size()))
        return;
    MenuInfo* menu = &Menus[static_cast<size_t>(index)];
    SetMenuState(menu, MenuState::Close);
    if (const auto found = std::ranges::find(history, menu); found != history.end())
        history.erase(found);
    MenuInfo* next = currentMenu();
    // The menu below returns with its own time scale. From [B, A], closing B reopens A; closing A
    // then restores the scale saved before the first menu.
    if (next) {
        SetTimeScale(next->TimeScale);
        SetMenuState(next, MenuState::Open);
    } else {
        SetTimeScale(resetTimeScale);
    }
    MenuChanged(next);
}

void MenuManager::CloseCurrentMenu(bool closeStartUpMenu) {
    if (history.empty())
        return;
    // The startup menu stays when it is the last one, unless the caller explicitly asks to close
    // it.
    if (!closeStartUpMenu && history.size() == 1 && IsStartupMenu(*history.front()))
        return;
    MenuInfo* closing = history.front();
    history.erase(history.begin());
    SetMenuState(closing, MenuState::Close);

    if (MenuInfo* next = currentMenu()) {
        SetTimeScale(next->TimeScale);
        SetMenuState(next, MenuState::Open);
        if (!StartupMenu.empty())
            MenuChanged(next);
        return;
    }
    // Without a startup menu to fall back on, the game goes on as it did before the first menu.
    if (closeStartUpMenu || !OpenMenu(StartupMenu, false, true))
        ReturnToNoMenu();
}

void MenuManager::CloseAllMenus(bool closeStartUpMenu) {
    SetTimeScale(resetTimeScale);
    for (MenuInfo& menu : Menus)
        if (menu.MenuRect && !(closeStartUpMenu && IsStartupMenu(menu)))
            SetMenuState(&menu, MenuState::Close);
    history.clear();
    MenuChanged(nullptr);
}

void MenuManager::ReturnToNoMenu() {
    SetTimeScale(resetTimeScale);
    MenuChanged(nullptr);
}

MessageMenu* MenuManager::MessageBox(const std::string& message, MessageType messageType, Action onConformClick,
                                     Action onCancelClick) {
    return MessageBox(message, {}, messageType, std::move(onConformClick), std::move(onCancelClick));
}

MessageMenu* MenuManager::MessageBox(const std::string& message, const std::string& titel, MessageType messageType,
                                     Action onConformClick, Action onCancelClick) {
    // Windows are registered by message type on waking; a type without a window gives null.
    const auto found = messageWindows.find(messageType);
    if (found == messageWindows.end() || !found->second.window)
        return nullptr;
    MessageMenu& window = *found->second.window;
    // The window gets its text and callbacks before it opens. There is one window per type, so a
    // second message of the same type goes to the same window, even while the first is showing.
    // The menu beneath stays open.
    window.MenuIndex = found->second.index;
    window.Manager = this;
    window.SetMessage(message);
    window.SetTitel(titel);
    window.Initialize(std::move(onConformClick), std::move(onCancelClick));
    OpenMenu(found->second.index, false, true);
    return &window;
}

void MenuManager::SetMenuState(MenuInfo* menu, MenuState state) {
    if (!menu || !menu->MenuRect)
        return;
    // The menu being followed takes a new state at once, even in mid effect, so closing can
    // interrupt its own opening.
    if (menu == currentEffectMenu)
        return menu->SetMenuState(state);
    // While another menu's effects play, the request waits in a single slot, which a later request
    // takes over. When A plays an awaited disable effect, the opening of B is parked here and
    // applied at A's end.
    if (IsMenuPlayingEffect()) {
        pendingMenu = menu;
        pendingState = state;
        return;
    }
    if (currentEffectMenu)
        currentEffectMenu->OnEffectFinish.Remove(this, &MenuManager::MenuEffectFinish);
    currentEffectMenu = menu;
    menu->SetMenuState(state);
    // Added after the state is applied, so an end reported at once, as by a menu without effects,
    // does not reach MenuEffectFinish.
    menu->OnEffectFinish.AddOnce(this, &MenuManager::MenuEffectFinish);
}

bool MenuManager::IsMenuPlayingEffect() const {
    return currentEffectMenu && currentEffectMenu->IsPlayingEffect();
}

void MenuManager::MenuEffectFinish(MenuInfo* menu) {
    // Only the end of the effect being waited for lets a parked request through.
    if (menu != currentEffectMenu || !pendingMenu || pendingMenu == menu)
        return;
    // The slot is emptied before the parked state is applied, because its listeners may make new
    // requests. Afterwards no menu is followed, so the next request is applied directly.
    MenuInfo* parked = std::exchange(pendingMenu, nullptr);
    parked->SetMenuState(pendingState);
    menu->OnEffectFinish.Remove(this, &MenuManager::MenuEffectFinish);
    currentEffectMenu = nullptr;
}

void MenuManager::MenuChanged(MenuInfo* menu) {
    OnMenuChanged.Raise(menu);
}

void MenuManager::OpenMenuInScene(const std::string& id, const std::string& sceneName,
                                  std::optional<MenuSettings> settings) {
    World& world = World::Current();
    // A scene that is already active will not report another load for this request, so its menu is
    // opened now; other requests wait in the queue for a scene of that name to load.
    if (world.GetScenes().Active().Name() == sceneName) {
        if (const Ref<MenuManager> manager = Instance())
            manager->OpenMenu(id, settings.value_or(MenuSettings()));
        return;
    }
    sceneQueue.push_back({id, sceneName, settings.value_or(MenuSettings())});
}

void MenuManager::ClearOpenMenuInScenes(std::string_view id, std::string_view sceneName) {
    std::erase_if(sceneQueue, [&](const auto& each) { return each.MenuId == id && each.SceneName == sceneName; });
}

void MenuManager::ClearOpenMenuInScenes(std::string_view sceneName) {
    std::erase_if(sceneQueue, [&](const auto& each) { return each.SceneName == sceneName; });
}

void MenuManager::OnWake() {
    if (!instance)
        instance = this;
    for (size_t index = 0; index < Menus.size(); ++index) {
        MenuInfo& menu = Menus[index];
        // Effects bind their listeners to this owner when they join, so it must be set while the
        // manager wakes, ahead of them.
        menu.SetOwner(*this);
        if (!menu.MenuRect) {
            LogError("MenuManager: {} is NULL (delete this array element if you don't need it)", menu.Id);
            continue;
        }
        // The first window of a message type is kept; later ones of that type are not registered.
        if (const Ref<MessageMenu> window = menu.MenuRect->GetOwner().Find<MessageMenu>())
            messageWindows.try_emplace(window->MessageType, MessageWindowsInfo{static_cast<int>(index), window});
        menu.MenuRect->GetOwner().SetActive(menu.InitializeMenu);
    }
    GetWorld().GetScenes().Loaded.AddOnce(this, &MenuManager::sceneLoaded);
}

void MenuManager::OnFirstFrame() {
    // Menus that were active only to wake their components are hidden again, except the startup
    // menu, which is opened below.
    for (MenuInfo& menu : Menus)
        if (menu.MenuRect && menu.InitializeMenu && menu.Id != StartupMenu)
            menu.MenuRect->GetOwner().SetActive(false);
    started = true;
    // Read here as well as in OpenMenu, which records nothing when there is no startup menu.
    // Closing all menus or destroying the manager then still has a scale to restore.
    resetTimeScale = GetClock().Scale();
    OpenMenu(StartupMenu, false, true);
    // Menus asked for in a scene that loaded before this frame go over the startup menu, not under it.
    for (const std::string& scene : std::exchange(loadedBeforeStart, {}))
        OpenQueuedMenus(scene);
}

void MenuManager::sceneLoaded(Scene& scene, LoadMode /*mode*/) {
    if (!started)
        loadedBeforeStart.push_back(scene.Name());
    else
        OpenQueuedMenus(scene.Name());
}

void MenuManager::OpenQueuedMenus(std::string_view sceneName) {
    // Due requests are moved out before any is opened, because opening raises events whose
    // listeners may change the queue. They open in the order they were queued, so the last one
    // ends on top.
    std::vector<MenuSceneLoadInfo> due;
    std::erase_if(sceneQueue, [&](const MenuSceneLoadInfo& each) {
        const bool matches = each.SceneName == sceneName;
        if (matches)
            due.push_back(each);
        return matches;
    });
    for (const MenuSceneLoadInfo& request : due)
        OpenMenu(request.MenuId, request.Settings);
}

void MenuManager::OnFrame() {
    // One release of the key closes one thing: the menu itself goes only when no part of it, and
    // nothing over it, has closed.
    if (GetWorld().Get<Input>().WentUp(CloseCurrentMenuKey) && !ClosePartOfCurrentMenu())
        CloseCurrentMenu(false);
}

bool MenuManager::InAMenu(const SceneObject& object) const {
    // The walk starts at the object itself, so a menu's own rectangle counts as inside it.
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent().Get())
        if (std::ranges::any_of(Menus, [&](const MenuInfo& menu) {
                return menu.MenuRect && &menu.MenuRect->GetOwner() == &at->GetOwner();
            }))
            return true;
    return false;
}

bool MenuManager::ClosePartOfCurrentMenu() {
    const auto closes = [](const Ref<Component>& component) {
        auto* part = dynamic_cast<IMenuBack*>(component.Get());
        // Components without IMenuBack fail the cast and are passed over. CloseOnBack does the
        // closing as it answers, so both searches stop at the first that returns true.
        return part && component && part->CloseOnBack();
    };
    // What stands over every menu, such as a prompt, goes first; then an open part of the current menu.
    for (const Ref<Component>& component : GetWorld().FindAll<Component>())
        if (component && !InAMenu(component->GetOwner()) && closes(component))
            return true;
    const MenuInfo* current = currentMenu();
    if (!current || !current->MenuRect)
        return false;
    return std::ranges::any_of(current->MenuRect->GetOwner().FindAllInChildren<Component>(), closes);
}

void MenuManager::OnFocusChanged(bool /*focused*/) {
    if (!started)
        return;
    // The focus flag is not read, so this runs on both losing and regaining focus; the second time
    // the menu is usually current already and OpenMenu returns early. A startup menu is covered
    // only if IgnoreStartupMenu is set.
    const MenuInfo* current = currentMenu();
    if (current && !IgnoreStartupMenu && IsStartupMenu(*current))
        return;
    OpenMenu(OutOfFocusMenu, true, true);
}

void MenuManager::OnDestroyed() {
    // Before the first frame no scale has been read from the clock here, so there is nothing to
    // put back.
    if (started)
        GetClock().SetScale(resetTimeScale);
    GetWorld().GetScenes().Loaded.Remove(this, &MenuManager::sceneLoaded);
}

void MenuManager::SetTimeScale(float scale) {
    GetClock().SetScale(scale);
}

}
