#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// A rectangle of cloth that hangs from a pole and blows about, drawn by the MeshRenderer on its object. The pole
/// runs down from the object's origin, and in still air the cloth stands out along -z. It is only for show: it
/// meets nothing, and while it is disabled it keeps its last shape.
class Cloth : public Component {
public:
    Vec2 Size{1.5f, 1};

    /// In world space: the steady wind, and the most that gusts add to it.
    Vec3 Wind;
    Vec3 Gusts;

    static void Describe(TypeBuilder<Cloth>& type);

protected:
    void OnWake() override;
    void OnLateFrame() override;

private:
    Vec3 RestPosition(int column, int row) const;
    void Blow();
    void PullTogether();
    void UpdateMesh();

    std::unique_ptr<Mesh> mesh;
    std::vector<Vertex> vertices;
    std::vector<Vec3> previous;
    float age = 0;
};

}
