#pragma once

#include "engine/scene/Component.h"

class GameCamera;

/// Steps the battle camera through zoom levels on a press: a level moves the camera forward, changes its height,
/// its field of view and its pitch limits, slows its yaw, and can show a scope.
class CameraZoom : public engine::Component {
public:
    /// How a level acts: on distance, height, view and pitch limits; on distance and height; or on view and pitch.
    enum class ZoomType { Hybrid, MoveCamera, FieldOfView };

    engine::Ref<engine::SceneObject> scope;
    engine::Ref<engine::SceneObject> VisionBlock;
    int zoomLv = 0;
    ZoomType zoomtype = ZoomType::Hybrid;

    /// The camera's yaw speed factor above level 0.
    float CameraZoomSensitivity = 0.25f;

    /// By level; level 0 is put in front when the zoom is set up.
    std::vector<float> FOVValue;
    std::vector<engine::Vec2> YawValue;
    std::vector<float> ZoomValue;
    std::vector<float> HeightValue;
    bool useScope = false;
    bool init = false;

    /// The pitch shift of a field-of-view level, in degrees.
    float rotationOffset = 12;

    static void Describe(engine::TypeBuilder<CameraZoom>& type);

    /// Moves to the next level.
    void Zoom();
    void ZoomTo(int level);
    void ResetZoom() { ZoomTo(0); }
    void Reset();

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Ref<GameCamera> gameCamera;
};
