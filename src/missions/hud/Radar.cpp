/*
 * Keeps a list of blips, each pairing a target in the world with a spawned image, and places them
 * anew on each physics step. Initialize must be called before anything moves, and player must be
 * set before blips are placed. SetEntitiy adds to the list, and the step itself drops a blip whose
 * target is gone.
 */
#include "missions/hud/Radar.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

/// Blips stay inside this share of the radius.
constexpr float InnerShare = 2.0f / 3.0f;

/// The radius from the radar's width.
constexpr float WidthPerRadius = 1.5f;

}

void Radar::Describe(TypeBuilder<Radar>& type) {
    type.Field("thisRadar", &Radar::thisRadar);
    type.Field("EnemyBlipTemplate", &Radar::EnemyBlipTemplate);
    type.Field("AllyBlipTemplate", &Radar::AllyBlipTemplate);
    type.Field("DestinationBlipTemplate", &Radar::DestinationBlipTemplate);
    type.Field("Radius", &Radar::Radius);
    type.Field("Zoom", &Radar::Zoom);
    type.Method("Initialize", &Radar::Initialize);
    type.Method("ResetRadar", &Radar::ResetRadar);
}

void Radar::Initialize() {
    // A width of 300 gives a Radius of 200. Without thisRadar the Radius already set is kept.
    if (thisRadar)
        Radius = thisRadar->Size().x / WidthPerRadius;
    initialized = true;
}

float Radar::GetPlayerRotation() const {
    return player ? player->LocalEuler().y : 0;
}

void Radar::SetEntitiy(Ref<Transform> target, const Ref<Image>& blipTemplate) {
    if (!target || !blipTemplate)
        return;
    const Ref<SceneObject> parent = blipTemplate->GetOwner().Parent();
    SceneObject& copy = GetWorld().Spawn(blipTemplate->GetOwner(), parent ? parent->GetTransform() : GetTransform());
    // The copy is switched on here, so the template itself can stay inactive in the scene.
    copy.SetActive(true);
    const Ref<Image> image = copy.Find<Image>();
    image->SetColor(Colors::White);
    blips.push_back({std::move(target), image});
}

void Radar::RemoveEntity(const Ref<Transform>& target) {
    // Only the first match goes: a target that was added twice keeps its second blip.
    for (size_t index = 0; index < blips.size(); ++index)
        if (blips[index].target == target) {
            RemoveEntity(index);
            return;
        }
}

void Radar::RemoveEntity(size_t index) {
    if (index >= blips.size())
        return;
    // The image is destroyed before the erase, because the list entry is what leads to it.
    if (blips[index].image)
        blips[index].image->GetOwner().Destroy();
    blips.erase(blips.begin() + static_cast<std::ptrdiff_t>(index));
}

void Radar::OnPhysicsStep() {
    if (!initialized)
        return;
    if (thisRadar)
        thisRadar->GetTransform().SetLocalEuler({0, 0, GetPlayerRotation()});
    for (size_t index = 0; index < blips.size(); ++index) {
        Blip& blip = blips[index];
        if (!blip.target) {
            // The blip after this one moves up into its place and waits for the next step.
            RemoveEntity(index);
            continue;
        }
        if (!blip.image || !player)
            continue;
        Transform& image = blip.image->GetTransform();
        // The sign is turned because a yaw seen from above and a turn on the screen run opposite
        // ways.
        image.SetLocalEuler({0, 0, -blip.target->Euler().y});
        const Vec2 offset{blip.target->Position().x - player->Position().x,
                          blip.target->Position().z - player->Position().z};
        const float length = glm::length(offset);
        // A target exactly at the player's position has length 0; the check avoids dividing by it
        // and puts the blip in the middle.
        const Vec2 direction = length > 0 ? offset / length : Vec2(0);
        // With Radius 200 and Zoom 2, an offset of (300, 400) has length 500 and would lie 250
        // out. The limit is 133.3, so the blip lands at about (80, 106.7), still in the right
        // direction.
        const Vec2 place = direction * std::min(length / Zoom, Radius * InnerShare);
        image.SetLocalPosition({place.x, place.y, 0});
    }
}
