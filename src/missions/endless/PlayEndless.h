#pragma once

#include "engine/scene/Component.h"

/// The menu's button that starts an endless run.
class PlayEndless : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PlayEndless>& type);

    virtual void OnClick();

protected:
    void OnWake() override;
};
