#pragma once

#include "core/types/GameEnums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

/// Holds the game-wide language, which the build sets once, and has every language component show it after each
/// scene load. The first manager to wake keeps it for the whole run; any later one removes itself.
class LanguageManager : public engine::Component {
public:
    static inline Language mLanguage = Language::English;

    /// The build's language; without one, the language that the run was started with.
    std::optional<Language> initLanguage;

    /// A manager has started.
    static inline bool isLoad = false;

    static void Describe(engine::TypeBuilder<LanguageManager>& type);

    /// Refreshes every language component, active or not.
    void ChangLanguge();

protected:
    void OnWake() override;
    void OnDestroyed() override;

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);

    bool owner = false;
};
