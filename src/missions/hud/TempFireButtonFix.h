#pragma once

#include "engine/scene/Component.h"

/// An extra fire button, for layouts where the main one is out of reach.
class TempFireButtonFix : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TempFireButtonFix>& type);

    void OnFireButton();
};
