#pragma once

#include "engine/scene/Component.h"

namespace Taldorin::InfoScreens::Impl {

/// Switches the scene's help when the framework button on its object is clicked: on and off, or only off, as the
/// close button of a page of help does.
class InfoButton : public engine::Component {
public:
    bool OnlyHide = false;

    static void Describe(engine::TypeBuilder<InfoButton>& type);

    void Click();

protected:
    void OnWake() override;
};

}
