#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Box;
class Image;
}

/// A round radar: a blip for each unit or place it is given, set around the player by the ground-plane offset and
/// kept within two thirds of the radius, each turned with its unit.
class Radar : public engine::Component {
public:
    struct Blip {
        engine::Ref<engine::Transform> target;
        engine::Ref<engine::Image> image;
    };

    engine::Ref<engine::Box> thisRadar;
    engine::Ref<engine::Image> EnemyBlipTemplate;
    engine::Ref<engine::Image> AllyBlipTemplate;
    engine::Ref<engine::Image> DestinationBlipTemplate;
    float Radius = 100;
    /// World units to a radar unit.
    float Zoom = 1;
    engine::Ref<engine::Transform> player;

    static void Describe(engine::TypeBuilder<Radar>& type);

    const std::vector<Blip>& Blips() const { return blips; }
    bool Initialized() const { return initialized; }

    virtual void Initialize();
    void SetEntitiy(engine::Ref<engine::Transform> target, const engine::Ref<engine::Image>& blipTemplate);
    void RemoveEntity(const engine::Ref<engine::Transform>& target);
    void RemoveEntity(size_t index);
    void ResetRadar() { blips.clear(); }

    /// The yaw by which the radar turns.
    virtual float GetPlayerRotation() const;

protected:
    void OnPhysicsStep() override;

    std::vector<Blip> blips;
    bool initialized = false;
};
