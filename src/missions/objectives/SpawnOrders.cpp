/*
 * Writes spawn orders into a scene object by field name through the engine's type information.
 * GiveTo passes each order that has a value to SetField, which visits the object's own components
 * but not its children.
 */
#include "missions/objectives/SpawnOrders.h"

#include "engine/content/TypeInfo.h"

using namespace engine;

namespace {

/// Sets the field on every component that has one of the value's type; false when none has.
template <class T>
bool SetField(SceneObject& object, std::string_view name, T value) {
    bool set = false;
    for (const auto& component : object.Components()) {
        const TypeInfo* type = component->GetTypeInfo();
        const FieldInfo* field = type ? type->FindField(name) : nullptr;
        // The type must match exactly, since assign copies through an untyped pointer.
        if (!field || *field->type->identity != typeid(T))
            continue;
        field->type->assign(field->In(static_cast<Object*>(component.get())), &value);
        set = true;
    }
    return set;
}

}

bool SpawnOrders::GiveTo(SceneObject& object) const {
    // An order that is not set is no failure, and one that finds no field does not stop the later
    // ones.
    bool given = true;
    if (tankType)
        given &= SetField(object, "TankType", *tankType);
    if (aiType)
        given &= SetField(object, "aiType", *aiType);
    if (getPosFromGlobalVar)
        given &= SetField(object, "GetPosFromGlobalVar", *getPosFromGlobalVar);
    if (!given)
        LogWarning("{} takes no spawn orders", object.Path());
    return given;
}
