/*
 * Takes the first child on the first frame, hides it, and later switches it on request.
 */
#include "services/publisher/PlayVideoIcon.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void PlayVideoIcon::OnFirstFrame() {
    if (!GetOwner().Children().empty())
        _chi = GetOwner().Children().front();
    Show(false);
}

void PlayVideoIcon::Show(bool shown) {
    if (_chi)
        _chi->SetActive(shown);
}
