#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

/// Scenery that the chase camera looks through, such as a tree: while it stands between the camera and the vehicle
/// it fades to a ghost of itself, and it never pulls the camera in. It costs nothing while it shows whole.
class SeeThrough : public engine::Component {
public:
    /// How much of it still shows when it is faded the most.
    float FadedOpacity = 0.3f;

    /// How long a fade takes either way.
    float FadeSeconds = 0.3f;

    static void Describe(engine::TypeBuilder<SeeThrough>& type);

    /// Eases toward the ghost while it is in the way and back otherwise. True while it is still faded at all.
    bool Ease(bool inTheWay, float seconds);

    float Opacity() const { return opacity; }

protected:
    void OnDisabled() override;

private:
    /// A renderer as it was before the fade: its shared material, or the look of its own one.
    struct Part {
        engine::Ref<engine::MeshRenderer> renderer;
        engine::Ref<engine::Material> shared;
        bool ownMaterial = false;
        engine::Shader shader = engine::Shader::Lit;
        float alpha = 1;
    };

    void Ghost();
    void ShowWhole();

    std::vector<Part> parts;
    float opacity = 1;
};
