/*
 * Deletes a scene's roots, last first, each with its whole branch.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Scene::~Scene() {
    for (; !roots.empty(); roots.pop_back())
        delete roots.back();
}

}
