#pragma once

#include "engine/render/Material.h"
#include "engine/render/backend/MeshBatches.h"

namespace engine {

class Stage;

/// Chooses the meshes that a view shows and those that throw shadows into it, each at the detail that its distance
/// deserves, and draws them.
class MeshPass {
public:
    explicit MeshPass(Gpu& gpu);

    void Collect(const View& view, const Stage& stage);

    /// Leaves the shadow map ready for the other passes, and no target bound.
    void DrawShadows();
    void DrawSolid() { solid.Draw(gpu, false); }

    /// Gives the driver its copies of what was collected without drawing it, so that the first picture that shows
    /// it has nothing to upload.
    void Prepare();
    void DrawBlended() { blended.Draw(gpu, true); }

private:
    struct Item {
        const Mesh& mesh;
        const MaterialProperties& material;
        const Mat4& matrix;
        Bounds bounds;
        bool castsShadow = true;
    };

    void Add(const View& view, const Item& item);
    void AddParts(const View& view, const Item& item);
    void AddVisible(const View& view, const Item& item, const Mesh& mesh, const MeshInstance& instance);

    Gpu& gpu;
    Program depthProgram;
    std::vector<Program> programs;
    GlTexture shadowMap;
    GlFramebuffer shadowTarget;
    MeshBatches casters;
    MeshBatches solid;
    MeshBatches blended;
};

}
