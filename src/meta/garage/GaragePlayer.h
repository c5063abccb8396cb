#pragma once

#include "combat/vehicles/CharacterShip.h"
#include "engine/render/Material.h"

#include <map>

class PlayerShipData;

namespace engine {
class MeshRenderer;
}

/// The vehicle that stands on the garage's turntable: built like a battle vehicle from its saved record, with its
/// flag, skin and special turret, but still: its body, guns, flag and turret never move. It can pulse a highlight
/// over the part that an upgrade improves, and gives every part its own material back when the highlight ends.
class GaragePlayer : public CharacterShip {
public:
    engine::Shader selectedShader = engine::Shader::Highlight;
    engine::Shader LockedShader = engine::Shader::Locked;

    static void Describe(engine::TypeBuilder<GaragePlayer>& type);

    engine::Ref<::PlayerShipData> PlayerShipData() const { return playerShipData; }

    bool IsPlayerController() const override { return true; }
    void SpawnShip(const std::string& id) override;
    void InitializeShip(::ShipObject& model) override;
    void SpawnFlag() override;
    void SetSpecialGun(const std::string& id) override;

    /// Turns the highlight of the part that the slot improves on or off; the pulse starts again either way.
    void CreateNewSet(UpgradeSlotType slot, int level, bool selected);

    /// The look of a vehicle does not depend on its lock state; its panels show that.
    void ResetAllMaterials() {}

    /// The highlight material of the gun barrels, which all garage vehicles share.
    engine::Ref<engine::Material> SeletedGunMaterial();
    engine::Ref<engine::Material> ShipSeletedMaterial();
    engine::Ref<engine::Material> defaultShipMaterial() const { return _defaultShipMaterial; }

    /// The brightness of the pulse now: 0.5 as a highlight begins, falling to 0 and back every pi seconds.
    float Blend() const;

protected:
    void OnFrame() override;
    engine::Ref<engine::SceneObject> GetGunForSlot(::SlotType slot, bool controllable) override;

    /// Every gun of a slot is the vehicle's own gun, whatever its level: upgrades change values, not models.
    virtual engine::Ref<engine::SceneObject> GetGunForSlot(::SlotType slot, bool controllable, int level);

private:
    using Renderers = std::vector<engine::Ref<engine::MeshRenderer>>;

    Renderers GunRenderers() const;
    Renderers ShipRenderers() const;
    Renderers TrackRenderers() const;

    /// Puts the material on the renderers, remembering what each had, or gives each its remembered one back.
    void Highlight(const Renderers& renderers, engine::Ref<engine::Material> material);
    void Restore(const Renderers& renderers);
    engine::Ref<engine::Material> MakeHighlight(std::unique_ptr<engine::Material>& slot) const;

    static inline std::unique_ptr<engine::Material> _seletedGunMaterial;
    std::unique_ptr<engine::Material> _seletedShipMaterial;
    engine::Ref<engine::Material> _defaultShipMaterial;
    engine::Ref<::PlayerShipData> playerShipData;
    std::map<engine::MeshRenderer*, std::pair<engine::Ref<engine::MeshRenderer>, engine::Ref<engine::Material>>>
        ownMaterials;
    float timer = 0;
};
