#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

#include <unordered_set>

class ADList;

namespace engine {
class Button;
class Toggle;
}

/// Turns presses of controls into the host's adverts, as the asset "btnManager" maps their names. It hooks every
/// button and toggle of the loaded scenes whenever the active scene changes; a control is hooked only once.
class ShowADManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ShowADManager>& type);

    static engine::Ref<ShowADManager> ShowADOnAnyWhereInstance() { return _instance; }

    /// Does nothing until the manager's first frame has loaded the mapping.
    static void ClickEvent(const std::string& controlName);
    static void ShowClickTipe(const std::string& text);

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    /// Hooks the active scene once it has loaded, unless it is the one hooked last.
    void CheckScene();
    void HookControls();
    void Hook(engine::SceneObject& control);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);

    static inline engine::Ref<ShowADManager> _instance;
    static inline engine::Ref<ADList> _ADList;

    engine::Ref<engine::Scene> _thisScene;
    std::vector<engine::Ref<engine::Button>> _allButton;
    std::vector<engine::Ref<engine::Toggle>> _allToggle;

    /// The controls that listen already, for the whole run.
    std::unordered_set<std::uint64_t> hooked;
};
