#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class CharacterShip;

namespace engine {
class MeshRenderer;
}

/// Shows the chosen flag on a vehicle's cloth, and follows later changes of the vehicle's record.
class Flag : public engine::Component {
public:
    /// Shown for "Default", for an unknown id and when the vehicle has no record.
    engine::Ref<engine::Texture> Default;

    static void Describe(engine::TypeBuilder<Flag>& type);

    /// Shows the flag of the vehicle's record.
    void SetFlag();
    void SetFlag(const std::string& id);

protected:
    void OnWake() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Show(const engine::Ref<engine::Texture>& picture);

    engine::Ref<CharacterShip> _characterShip;
    engine::Ref<engine::MeshRenderer> rend;
};
