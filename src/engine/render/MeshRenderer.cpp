/*
 * Ties a mesh and a material to an object and enters it in the stage while enabled. The material
 * is either shared or the renderer's own, and one flag tells which. The stage reports visibility,
 * which is passed on to listeners on the same object.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Stage.h"
#include "engine/scene/World.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("Mesh", &MeshRenderer::mesh);
    type.Field("Material", &MeshRenderer::material);
    type.Field("CastsShadow", &MeshRenderer::CastsShadow);
    type.Method("SetMaterial", &MeshRenderer::SetMaterial);
}

void MeshRenderer::SetMaterial(Ref<Material> value) {
    // Without the first test, null would equal an own material not yet made, and OwnMaterial would
    // then dereference null.
    usesOwnMaterial = value && value == ownMaterial.get();
    if (!usesOwnMaterial)
        material = value;
}

Material& MeshRenderer::OwnMaterial() {
    // After a switch to a shared material, the next call copies that one and replaces the old
    // copy.
    if (!std::exchange(usesOwnMaterial, true))
        ownMaterial = material ? material->Copy() : Material::Make(Shader::Lit);
    return *ownMaterial;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().Matrix());
}

bool MeshRenderer::IsVisible() const {
    return IsRunning() && GetWorld().Get<Stage>().IsInView(WorldBounds(), GetOwner().Layer());
}

void MeshRenderer::OnEnabled() {
    Stage& stage = GetWorld().Get<Stage>();
    stage.renderers.Join(*this, seat);
    // The flag outlasts disabling, so enabling again adds no second entry.
    if (GetOwner().Find<VisibilityListener>() && !std::exchange(watched, true))
        stage.watched.emplace_back(this);
}

void MeshRenderer::OnDisabled() {
    GetWorld().Get<Stage>().renderers.Leave(seat);
}

void MeshRenderer::ReportVisibility(bool visible) {
    // Only changes are passed on; the state starts as false, so a first report of false is silent.
    if (std::exchange(reportedVisible, visible) == visible)
        return;
    for (const Ref<VisibilityListener> listener : GetOwner().FindAll<VisibilityListener>())
        Guarded(listener.GetHandle().Resolve(), [&] { listener->OnVisibilityChanged(visible); });
}

}
