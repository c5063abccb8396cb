#pragma once

#include "engine/scene/Component.h"

class ADList;

/// Turns presses of controls into the host's adverts, as the asset "btnManager" maps their names.
class ShowADManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ShowADManager>& type);

    static engine::Ref<ShowADManager> ShowADOnAnyWhereInstance() { return _instance; }

    /// Does nothing until the manager's first frame has loaded the mapping.
    static void ClickEvent(const std::string& controlName);
    static void ShowClickTipe(const std::string& text);

protected:
    void OnWake() override;
    void OnFirstFrame() override;

private:
    static inline engine::Ref<ShowADManager> _instance;
    static inline engine::Ref<ADList> _ADList;
};
