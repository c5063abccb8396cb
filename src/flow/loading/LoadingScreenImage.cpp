/*
 * Puts the next picture of Screens on the image each time the component is enabled.
 */
#include "flow/loading/LoadingScreenImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

using namespace engine;

void LoadingScreenImage::Describe(TypeBuilder<LoadingScreenImage>& type) {
    type.Field("Screens", &LoadingScreenImage::Screens);
}

void LoadingScreenImage::OnWake() {
    image = GetOwner().Find<Image>();
}

void LoadingScreenImage::OnEnabled() {
    if (Screens.empty() || !image)
        return;
    // Brings an index outside the list back into range before it is used. Three pictures then show
    // as 0, 1, 2, 0.
    lastIndex = std::clamp(lastIndex, 0, static_cast<int>(Screens.size()) - 1);
    image->SetPicture(Screens[static_cast<size_t>(lastIndex)]);
    lastIndex = (lastIndex + 1) % static_cast<int>(Screens.size());
}
