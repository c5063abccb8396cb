#pragma once

#include "meta/garage/CommanderBase.h"

/// The card of the chosen commander, which follows the account's choice.
class CurrentCommanderUI : public CommanderBase {
public:
    static void Describe(engine::TypeBuilder<CurrentCommanderUI>& type);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
};
