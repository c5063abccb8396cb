/*
 * Holds the one shared switch for help and enters or leaves the registered overlay. Hide keeps
 * that overlay, so a later Show brings it back.
 */
#include "flow/info/InfoScreenManager.h"

#include "engine/scene/SceneObject.h"

namespace Taldorin::InfoScreens::Impl {

void InfoScreenManager::Describe(engine::TypeBuilder<InfoScreenManager>& type) {
    type.Method("Show", &InfoScreenManager::Show);
    type.Method("Hide", &InfoScreenManager::Hide);
    type.Method("Toggle", &InfoScreenManager::Toggle);
}

void InfoScreenManager::OnWake() {
    // The first manager to wake stays; a later one destroys its whole object.
    if (_instance && _instance.Get() != this) {
        GetOwner().Destroy();
        return;
    }
    _instance = this;
}

void InfoScreenManager::Show() {
    _isShowing = true;
    SwitchState(overlay);
}

void InfoScreenManager::Hide() {
    _isShowing = false;
    SwitchState(States::Api::StateRef());
}

void InfoScreenManager::Toggle() {
    if (_isShowing)
        Hide();
    else
        Show();
}

}
