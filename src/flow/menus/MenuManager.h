#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "flow/menus/MenuInfo.h"

#include <map>

namespace engine {
class Scene;
enum class LoadMode;
}

namespace Taldorin::UI {

class MessageMenu;

/// The options of a request to open a menu.
struct MenuSettings {
    bool closeParent = false;
    bool saveInHistory = true;

    static void Describe(engine::TypeBuilder<MenuSettings>& type);
};

/// The menus of a scene: it opens and closes them by id, keeps a history whose first entry is the current menu, gives
/// each its time scale, and lets one menu's effect end before the next change is shown. It opens the startup menu on
/// the first frame, a menu when the focus changes, closes on Escape the current one, or before it what answers to
/// Escape (an IMenuBack) over the menus or in the current one, opens menus asked for in a scene
/// that has loaded since, and shows message boxes through the message windows among its menus.
class MenuManager : public engine::Component {
public:
    /// A menu to open once a scene of that name has loaded.
    struct MenuSceneLoadInfo {
        std::string MenuId;
        std::string SceneName;
        MenuSettings Settings;
    };

    /// The message window of one kind: its place among the menus, and its component.
    struct MessageWindowsInfo {
        int index = -1;
        engine::Ref<MessageMenu> window;
    };

    /// Every menu of the scene; a menu's place here is its index. The list must not change while running.
    std::vector<MenuInfo> Menus;
    std::string StartupMenu;
    std::string OutOfFocusMenu;

    /// A focus change opens the out-of-focus menu even over the startup menu.
    bool IgnoreStartupMenu = false;
    engine::Key CloseCurrentMenuKey = engine::Key::Escape;

    /// Raised after each open and close with the new current menu, or null.
    engine::Event<MenuInfo*> OnMenuChanged;

    static void Describe(engine::TypeBuilder<MenuManager>& type);

    /// The registered manager, else the first one in the loaded scenes; absent when there is none.
    static engine::Ref<MenuManager> Instance();

    MenuInfo* currentMenu() { return history.empty() ? nullptr : history.front(); }
    std::string CurrentMenuName() const { return history.empty() ? std::string() : history.front()->Name; }
    int HistoryCount() const { return static_cast<int>(history.size()); }

    MenuInfo* GetMenuInfo(std::string_view id);

    MenuInfo* OpenMenu(const std::string& id, const MenuSettings& settings);
    MenuInfo* OpenMenu(const std::string& id, bool closeParent, bool saveInHistory);
    MenuInfo* OpenMenu(int index, bool closeParent, bool saveInHistory);
    void CloseMenu(const std::string& id);
    void CloseMenu(int index);
    void CloseCurrentMenu(bool closeStartUpMenu);

    /// Closes every menu; with true the startup menu stays open, unlike in CloseCurrentMenu.
    void CloseAllMenus(bool closeStartUpMenu);

    /// Fills and opens the window of the kind; null when there is none. The actions run on its buttons.
    MessageMenu* MessageBox(const std::string& message, MessageType messageType, engine::Action onConformClick = {},
                            engine::Action onCancelClick = {});
    MessageMenu* MessageBox(const std::string& message, const std::string& titel, MessageType messageType,
                            engine::Action onConformClick = {}, engine::Action onCancelClick = {});

    /// Applies the state at once, unless another menu's effect is being waited for: then it is parked until that
    /// ends, in place of any request parked before.
    void SetMenuState(MenuInfo* menu, MenuState state);
    bool IsMenuPlayingEffect() const;
    void MenuChanged(MenuInfo* menu);

    /// Opens the menu now when that scene is the active one, else once a scene of that name has loaded.
    static void OpenMenuInScene(const std::string& id, const std::string& sceneName,
                                std::optional<MenuSettings> settings = std::nullopt);
    static void ClearAllOpenMenuInScenes() { sceneQueue.clear(); }
    static void ClearOpenMenuInScenes(std::string_view id, std::string_view sceneName);
    static void ClearOpenMenuInScenes(std::string_view sceneName);

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnFocusChanged(bool focused) override;
    void OnDestroyed() override;

private:
    void sceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    bool ClosePartOfCurrentMenu();
    bool InAMenu(const engine::SceneObject& object) const;
    void OpenQueuedMenus(std::string_view sceneName);
    void MenuEffectFinish(MenuInfo* menu);
    int IndexOf(std::string_view id) const;
    bool IsStartupMenu(const MenuInfo& menu) const { return !StartupMenu.empty() && menu.Id == StartupMenu; }
    void SetTimeScale(float scale);

    /// With the startup menu gone too: the time as it was before the first menu, and nothing current.
    void ReturnToNoMenu();

    std::vector<MenuInfo*> history;
    float resetTimeScale = 1;
    bool started = false;
    MenuInfo* currentEffectMenu = nullptr;
    MenuInfo* pendingMenu = nullptr;
    MenuState pendingState = MenuState::Close;
    std::map<MessageType, MessageWindowsInfo> messageWindows;

    /// Scenes that loaded before the first frame, whose queued menus open over the startup menu.
    std::vector<std::string> loadedBeforeStart;

    static inline engine::Ref<MenuManager> instance;
    static inline std::vector<MenuSceneLoadInfo> sceneQueue;
};

}
