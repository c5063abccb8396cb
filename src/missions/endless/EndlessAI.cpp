#include "missions/endless/EndlessAI.h"

#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

/// Has every gun of the vehicle that knows a difficulty aim as on Veteran, where fire control leads its shots.
void AimAsVeteran(SceneObject& vehicle) {
    vehicle.Visit(Search::IncludeInactive, [](SceneObject& part) {
        for (const auto& component : part.Components()) {
            const TypeInfo* type = component->GetTypeInfo();
            const FieldInfo* field = type ? type->FindField("difficulty") : nullptr;
            if (field && *field->type->identity == typeid(DifficultyType)) {
                const DifficultyType veteran = DifficultyType::Veteran;
                field->type->assign(field->In(static_cast<Object*>(component.get())), &veteran);
            }
        }
        return true;
    });
}

}

void EndlessAI::Describe(TypeBuilder<EndlessAI>& type) {
    type.Base<Enemy>();
    type.Field("diffModifier", &EndlessAI::diffModifier);
    type.Method("SetEnemy", &EndlessAI::SetEnemy);
}

void EndlessAI::SetEnemy(::TankType type, float statsModifier, bool hasAimbot) {
    TankType = type;
    diffModifier = statsModifier;
    SpawnAndRegister();
    if (hasAimbot)
        AimAsVeteran(GetOwner());
}
