#pragma once

#include "engine/scene/Component.h"

class CharacterShip;
class PlayerShipData;

namespace engine {
class Material;
class MeshRenderer;
}

/// Puts the chosen skin's material on the listed parts of a vehicle model.
class VariableMaterials : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> Renderers;

    /// Takes the skin's turret material rather than its hull material.
    bool IsTurret = false;

    static void Describe(engine::TypeBuilder<VariableMaterials>& type);

    /// Nothing without data or for a skin that the vehicle does not have; an empty id is the default skin. A skin
    /// without a material gives the parts back the paint that the model came with.
    void SetSkin(const PlayerShipData* data, const std::string& id);

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<CharacterShip> _player;
    std::vector<engine::Ref<engine::Material>> ownPaint;
};
