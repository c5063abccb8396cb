/*
 * Sets the active state of each object, skipping empty references.
 */
#include "missions/SwitchObjects.h"

void SwitchObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool on) {
    for (const auto& object : objects)
        if (object)
            object->SetActive(on);
}
