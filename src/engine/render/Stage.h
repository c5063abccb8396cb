#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Frustum.h"
#include "engine/render/Roster.h"
#include "engine/scene/System.h"

namespace engine {

class Camera;
class MeshRenderer;
class OverlaySource;
struct Weather;

/// Knows everything that can be drawn, and gives the visibility notices. It needs no graphics driver: the Renderer
/// reads it when somebody wants a picture.
class Stage : public System {
public:
    /// Samples to a pixel, of which the driver gives as many as it can; 0 is off.
    int AntiAliasing = 0;

    /// How many times the pictures on meshes and terrain are halved in size.
    int TextureLimit = 0;

    /// Sources fill the overlay in the order they were added, for as long as they live.
    void AddOverlaySource(Ref<OverlaySource> source) { overlaySources.push_back(source); }
    const std::vector<Ref<OverlaySource>>& OverlaySources() const { return overlaySources; }

    /// Those that run, in the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras; }
    const Roster<MeshRenderer>& Renderers() const { return renderers; }

    /// A fine day when there is no Atmosphere.
    const Weather& GetWeather() const;

    bool IsInView(const Bounds& box, int layer) const;

    void Run(Phase phase) override;

private:
    friend class Atmosphere;
    friend class Camera;
    friend class MeshRenderer;

    std::vector<Camera*> cameras;
    std::vector<const Weather*> weathers;
    Roster<MeshRenderer> renderers;
    std::vector<Ref<MeshRenderer>> watched;
    std::vector<Ref<OverlaySource>> overlaySources;
};

}
