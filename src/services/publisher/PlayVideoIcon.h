/*
 * Carries a show or hide request through a static event to the enabled icons, so callers need no
 * reference to one.
 */
#pragma once

#include "engine/scene/Component.h"

/// Shows or hides its first child, the video icon, when anyone calls ShowVideoIcon.
class PlayVideoIcon : public engine::Component {
public:
    using PlayerVideoIconEvent = engine::Event<bool>;

    static inline PlayerVideoIconEvent ShowPlayerVideoIcon;

    engine::Ref<engine::SceneObject> _chi;

    static void Describe(engine::TypeBuilder<PlayVideoIcon>&) {}

    static void ShowVideoIcon(bool shown) { ShowPlayerVideoIcon.Raise(shown); }

protected:
    void OnFirstFrame() override;
    // Paired with the removal in OnDisabled: a disabled icon is not called, and misses requests
    // raised meanwhile.
    void OnEnabled() override { ShowPlayerVideoIcon.Add(this, &PlayVideoIcon::Show); }
    void OnDisabled() override { ShowPlayerVideoIcon.Remove(this, &PlayVideoIcon::Show); }

private:
    void Show(bool shown);
};
