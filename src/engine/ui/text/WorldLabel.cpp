/*
 * Shows a text at a place in the world through a Label on a canvas of its own. OnEnabled builds
 * the canvas, OnLateFrame moves and scales the label to follow the camera, and OnDisabled destroys
 * both.
 */
#include "engine/ui/text/WorldLabel.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Label.h"

namespace engine {

namespace {

constexpr int UnderEveryScreen = -1000;

}

void WorldLabel::Describe(TypeBuilder<WorldLabel>& type) {
    type.Order(500);
    type.Field("Text", &WorldLabel::Text);
    type.Field("Tint", &WorldLabel::Tint);
    type.Field("Height", &WorldLabel::Height);
}

void WorldLabel::OnEnabled() {
    SceneObject& canvas = GetWorld().CreateObject(GetOwner().Name() + " Canvas");
    canvas.MoveToScene(GetOwner().GetScene());
    canvas.Add<Canvas>().SortOrder = UnderEveryScreen;
    label = GetWorld().CreateObject("Text", canvas.GetTransform()).Add<Label>();
}

void WorldLabel::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main(GetWorld());
    // Without a camera the depth is 0, which hides the label just as a place behind the camera
    // does.
    const Vec3 place = camera ? camera->WorldToScreen(GetTransform().Position()) : Vec3(0);
    label->SetEnabled(place.z > 0);
    if (place.z <= 0)
        return;

    const Vec3 above = camera->WorldToScreen(GetTransform().Position() + camera->GetTransform().Up() * Height);
    Transform& shown = label->GetTransform();
    shown.SetPosition({place.x, place.y, 0});
    // If Height spans 48 pixels, a font size of 24 under a root scale of 2 needs a scale of 1.
    shown.SetLocalScale(Vec3(Ratio(above.y - place.y, label->FontSize() * shown.Root().LocalScale().y)));
    label->SetText(Text);
    label->SetColor(Tint);
}

void WorldLabel::OnDisabled() {
    if (label)
        label->GetOwner().Root().Destroy();
}

}
