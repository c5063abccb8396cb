/*
 * Owns a marker's screen icon and applies what HudObjective decides for it. The icon is spawned on
 * first request, handed to the HUD by registration, and destroyed together with the marker. In
 * each placement the HUD chooses the text side first and then sets the distance, because SetUnit
 * works on the label chosen last.
 */
#include "missions/hud/ObjectiveIcon.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"

using namespace engine;

namespace Taldorin::Hud {

void ObjectiveIcon::Describe(TypeBuilder<ObjectiveIcon>& type) {
    type.Field("UIIconTemplate", &ObjectiveIcon::UIIconTemplate);
    type.Field("ScreenOffset", &ObjectiveIcon::ScreenOffset);
    type.Field("TextLeft", &ObjectiveIcon::TextLeft);
    type.Field("TextRight", &ObjectiveIcon::TextRight);
    type.Field("TextTop", &ObjectiveIcon::TextTop);
    type.Field("TextBottem", &ObjectiveIcon::TextBottem);
    type.Field("Arrow", &ObjectiveIcon::Arrow);
    type.Field("AngleOffset", &ObjectiveIcon::AngleOffset);
    type.Field("HideIcon", &ObjectiveIcon::HideIcon);
    type.Field("HideIconDistance", &ObjectiveIcon::HideIconDistance);
}

Ref<SceneObject> ObjectiveIcon::Icon() {
    if (!icon && UIIconTemplate)
        icon = GetWorld().Spawn(*UIIconTemplate, GetTransform());
    return icon;
}

// Gives null when the icon, the child or its label is missing, and callers skip that side.
Ref<Label> ObjectiveIcon::Text(const std::string& path) {
    const Ref<SceneObject> screenIcon = Icon();
    const Ref<SceneObject> found = screenIcon ? screenIcon->FindChild(path) : nullptr;
    return found ? found->Find<Label>() : nullptr;
}

void ObjectiveIcon::OnFirstFrame() {
    // None matches no side, so all four texts start hidden.
    SetTextAlignment(Alignment::None);
    // A second attempt, for a HUD that was not found when this was enabled. RegisterIcon ignores a
    // repeat.
    if (const Ref<HudObjective> hud = HudObjective::Instance(GetWorld()))
        hud->RegisterIcon(*this);
}

void ObjectiveIcon::OnEnabled() {
    // Needed because RemoveIcon switches the icon off when the marker is disabled.
    if (const Ref<SceneObject> screenIcon = Icon())
        screenIcon->SetActive(true);
    if (const Ref<HudObjective> hud = HudObjective::Instance(GetWorld()))
        hud->RegisterIcon(*this);
}

void ObjectiveIcon::OnDisabled() {
    if (const Ref<HudObjective> hud = HudObjective::Instance(GetWorld()))
        hud->RemoveIcon(*this);
}

void ObjectiveIcon::OnDestroyed() {
    // Comes before the icon is destroyed, since RemoveIcon still asks for it.
    if (const Ref<HudObjective> hud = HudObjective::Instance(GetWorld()))
        hud->RemoveIcon(*this);
    // Registration moved the icon under the HUD, so it is no longer below this object and has to
    // be destroyed explicitly.
    if (icon)
        icon->Destroy();
}

void ObjectiveIcon::SetUnit(const std::string& unit, float distance) {
    if (currentText)
        currentText->SetText(fmt::format("{} {}", static_cast<int>(std::nearbyint(distance)), unit));
    // The distance is already multiplied by the HUD's UnitScale, so HideIconDistance is in the
    // displayed unit. At exactly that distance the icon or text is hidden. It is decided anew at
    // each call, so it returns once the marker is farther away.
    const bool far = distance > HideIconDistance;
    // The whole screen icon goes, its distance text too.
    if (HideIcon == HideType::HideIcon && icon)
        icon->SetActive(far);
    if (HideIcon == HideType::HideUnitText && currentText)
        currentText->GetOwner().SetActive(far);
}

void ObjectiveIcon::SetTextAlignment(Alignment alignment) {
    // Pairs each screen edge with the text on the opposite side: at the left edge the right-hand
    // text shows, where there is room.
    const std::array<std::pair<Alignment, const std::string*>, 4> inner{{{Alignment::Left, &TextRight},
                                                                         {Alignment::Right, &TextLeft},
                                                                         {Alignment::Top, &TextBottem},
                                                                         {Alignment::Bottem, &TextTop}}};
    for (const auto& [side, path] : inner) {
        const Ref<Label> text = Text(*path);
        if (!text)
            continue;
        const bool shown = side == alignment;
        text->GetOwner().SetActive(shown);
        // When no side matches, or the chosen label is missing, the previous label stays current
        // though it may be hidden. HudObjective therefore checks that its object is active before
        // measuring it.
        if (shown)
            currentText = text;
    }
}

void ObjectiveIcon::SetArrowActive(bool active) {
    const Ref<SceneObject> screenIcon = Icon();
    if (const Ref<SceneObject> arrow = screenIcon ? screenIcon->FindChild(Arrow) : nullptr)
        arrow->SetActive(active);
}

// The angle is in degrees about the z axis, relative to the icon. An icon without an arrow child
// is left as it is.
void ObjectiveIcon::SetArrowRotation(float angle) {
    const Ref<SceneObject> screenIcon = Icon();
    if (const Ref<SceneObject> arrow = screenIcon ? screenIcon->FindChild(Arrow) : nullptr)
        arrow->GetTransform().SetLocalEuler({0, 0, angle});
}

}
