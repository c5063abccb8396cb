/*
 * Shows whichever commander the account has chosen, listening to the account while enabled and
 * filling the whole card again on each change.
 */
#include "meta/garage/CurrentCommanderUI.h"

#include "core/data/CommanderDataObject.h"
#include "flow/account/Account.h"

using namespace engine;

void CurrentCommanderUI::Describe(TypeBuilder<CurrentCommanderUI>& type) {
    type.Base<CommanderBase>();
}

void CurrentCommanderUI::OnEnabled() {
    Account::Instance().OnChanged.Add(this, &CurrentCommanderUI::Refresh);
    Refresh();
}

void CurrentCommanderUI::OnDisabled() {
    if (const Ref<Account> account = Account::UnSafeInstance())
        account->OnChanged.Remove(this, &CurrentCommanderUI::Refresh);
}

void CurrentCommanderUI::Refresh() {
    // The index has to be set first, because CommanderData looks up the roster with it. If there
    // is no such commander, the card keeps its old contents.
    index = Account::Instance().CurrentCommandorIndex();
    const Ref<CommanderDataObject> commander = CommanderData();
    if (!commander)
        return;
    UnLocked(IsOwned(index, *commander), *commander);
    SetCommanderUI(*commander);
}
