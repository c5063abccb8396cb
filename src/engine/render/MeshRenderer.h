#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that wants to know when the MeshRenderer on its own object comes into view of some camera, or leaves
/// the view of all. It must be there when the renderer is enabled. Notices come after the late steps, drawn or not.
class VisibilityListener {
public:
    virtual void OnVisibilityChanged(bool visible) = 0;

protected:
    ~VisibilityListener() = default;
};

/// Draws a mesh at its object's pose.
class MeshRenderer : public Component {
public:
    bool CastsShadow = true;

    static void Describe(TypeBuilder<MeshRenderer>& type);

    Ref<Mesh> GetMesh() const { return mesh; }
    void SetMesh(Ref<Mesh> value) { mesh = value; }

    /// The material in use: the renderer's own once it has one, else the shared one. Plain white when absent.
    Ref<Material> GetMaterial() const { return usesOwnMaterial ? ownMaterial.get() : material; }

    /// Shares a material with others from now on.
    void SetMaterial(Ref<Material> value);

    /// A copy of the material in use that only this renderer draws with, made at the first call. It costs no extra
    /// draw call, and lives until the renderer makes another.
    Material& OwnMaterial();

    /// The box round the mesh in the world; a point without a mesh.
    Bounds WorldBounds() const;

    /// True while it runs and lies in the view of a camera.
    bool IsVisible() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Stage;

    void ReportVisibility(bool visible);

    Ref<Mesh> mesh;
    Ref<Material> material;
    std::unique_ptr<Material> ownMaterial;
    bool usesOwnMaterial = false;
    size_t seat = 0;
    bool watched = false;
    bool reportedVisible = false;
};

}
