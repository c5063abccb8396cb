/*
 * Keeps a shown flag in step with the active state of the screen's object; both change together in
 * Show and Hide.
 */
#include "flow/info/InfoScreen.h"

#include "engine/scene/SceneObject.h"

namespace Taldorin::InfoScreens::Impl {

void InfoScreen::Describe(engine::TypeBuilder<InfoScreen>& type) {
    type.Method("Show", &InfoScreen::Show);
    type.Method("Hide", &InfoScreen::Hide);
}

void InfoScreen::Show() {
    _isShowing = true;
    GetOwner().SetActive(true);
}

void InfoScreen::Hide() {
    _isShowing = false;
    GetOwner().SetActive(false);
}

}
