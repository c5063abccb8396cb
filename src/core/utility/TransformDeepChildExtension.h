#pragma once

#include "engine/scene/Transform.h"

/// Finds a descendant by name at any depth.
class TransformDeepChildExtension {
public:
    TransformDeepChildExtension() = delete;

    /// The object at that path below the parent, else the first descendant of that name: all children of a level are
    /// tried before the first child's own. Absent when there is none.
    static engine::Ref<engine::Transform> FindDeepChild(const engine::Transform& parent, std::string_view name);
};
