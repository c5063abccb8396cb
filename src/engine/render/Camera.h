#pragma once

#include "engine/math/Ray.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// What a camera shows where it sees nothing. `Keep` leaves the picture of the cameras before it.
enum class Backdrop { Sky, Color, Keep };

/// Looks along its object's z axis and fills the screen. Screen points count pixels, and viewport points 0..1, from
/// the bottom left corner; the z of both is the distance ahead of the camera, negative behind it.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float FieldOfView = 60;
    float Near = 0.5f;
    float Far = 2000;

    /// Cameras draw in rising order of depth.
    float Depth = 0;
    bool IsMain = true;
    LayerMask VisibleLayers = LayerMask::All();
    engine::Backdrop Backdrop = Backdrop::Sky;
    Color Background = Colors::Black;

    /// By layer, the distance beyond which objects are not drawn; 0 stands for `Far`.
    std::array<float, LayerCount> LayerCullDistances{};

    static void Describe(TypeBuilder<Camera>& type);

    /// The running camera with `IsMain` that draws last; absent when there is none.
    static Ref<Camera> Main(const World& world);

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    /// Both start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;

    /// Half the width and height of the view at distance 1.
    Vec2 HalfSpan() const;
    Mat4 WorldToClip() const;

    /// Whether the layer and its cull distance let something be drawn, wherever the camera looks.
    bool Reaches(const Bounds& box, int layer) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec2 ScreenSize() const;
};

}
