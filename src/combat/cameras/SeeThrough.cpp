/*
 * Fades an object's renderers while it stands in the camera's way and restores them after. The
 * caller runs Ease each frame until it returns false; the first faded step records how each
 * renderer looked, and reaching full opacity or being disabled puts that back.
 */
#include "combat/cameras/SeeThrough.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void SeeThrough::Describe(TypeBuilder<SeeThrough>& type) {
    type.Field("FadedOpacity", &SeeThrough::FadedOpacity);
    type.Field("FadeSeconds", &SeeThrough::FadeSeconds);
}

bool SeeThrough::Ease(bool inTheWay, float seconds) {
    // A full fade takes FadeSeconds either way: with 0.5 seconds and a FadedOpacity of 0.2, a
    // frame of 0.1 moves 0.16. With no duration one call does it all.
    const float step = FadeSeconds > 0 ? seconds * (1 - FadedOpacity) / FadeSeconds : 1;
    opacity = inTheWay ? std::max(FadedOpacity, opacity - step) : std::min(1.0f, opacity + step);
    if (opacity >= 1) {
        ShowWhole();
        return false;
    }
    Ghost();
    return true;
}

void SeeThrough::OnDisabled() {
    opacity = 1;
    ShowWhole();
}

void SeeThrough::Ghost() {
    if (parts.empty())
        for (const Ref<MeshRenderer>& renderer : GetOwner().FindAllInChildren<MeshRenderer>()) {
            // Read before OwnMaterial is called, which may give the renderer a copy in place of
            // the shared material.
            const Ref<Material> material = renderer->GetMaterial();
            const bool own = material && material.Get() == &renderer->OwnMaterial();
            parts.push_back(
                {renderer, material, own, material ? material->shader : Shader::Lit, material ? material->color.a : 1});
        }
    for (const Part& part : parts) {
        if (!part.renderer)
            continue;
        // Its own copy, so that the other trees of the wood stay solid.
        Material& ghost = part.renderer->OwnMaterial();
        ghost.shader = Shader::Transparent;
        ghost.color.a = opacity;
    }
}

void SeeThrough::ShowWhole() {
    for (const Part& part : parts) {
        if (!part.renderer)
            continue;
        if (part.ownMaterial) {
            Material& own = part.renderer->OwnMaterial();
            own.shader = part.shader;
            own.color.a = part.alpha;
        } else {
            part.renderer->SetMaterial(part.shared);
        }
    }
    // The empty list makes the next fade record the looks anew.
    parts.clear();
}
