/*
 * Polls the preference store each frame and turns a reported save problem into one translated
 * warning window.
 */
#include "flow/startup/SaveProblemNotice.h"

#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/text/Terms.h"
#include "flow/menus/MenuManager.h"

using namespace engine;
using namespace Taldorin::UI;

void SaveProblemNotice::Describe(TypeBuilder<SaveProblemNotice>&) {}

void SaveProblemNotice::OnFrame() {
    const Ref<MenuManager> menus = MenuManager::Instance();
    if (!menus)
        return;
    // Taking a problem removes it from the store, so this waits until there is a menu manager to
    // show it.
    const std::optional<SaveProblem> problem = GetWorld().Get<Preferences>().TakeProblem();
    if (!problem)
        return;
    const char* term = *problem == SaveProblem::SetAside ? "Save/Damaged" : "Save/CannotSave";
    menus->MessageBox(Translate(term), Translate("Save/Title"), MessageType::Warning);
}
