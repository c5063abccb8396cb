/*
 * Switches the gem mine's window between its two tabs. Both click handlers and OnWake go through
 * Show, which sets the tabs and the button marks together, so they cannot disagree.
 */
#include "meta/gem_mine/GoldMineManager.h"

#include "engine/scene/SceneObject.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

void GoldMineManager::Describe(TypeBuilder<GoldMineManager>& type) {
    type.Field("btMine", &GoldMineManager::btMine);
    type.Field("btReward", &GoldMineManager::btReward);
    type.Field("tabMine", &GoldMineManager::tabMine);
    type.Field("tabReward", &GoldMineManager::tabReward);
    type.Method("onClickBtMine", &GoldMineManager::onClickBtMine);
    type.Method("onClickBtReward", &GoldMineManager::onClickBtReward);
}

void GoldMineManager::OnWake() {
    if (btMine)
        btMine->onClick.Add(this, &GoldMineManager::onClickBtMine);
    if (btReward)
        btReward->onClick.Add(this, &GoldMineManager::onClickBtReward);
    Show(true);
}

void GoldMineManager::onClickBtMine() {
    Show(true);
}

void GoldMineManager::onClickBtReward() {
    Show(false);
}

// One flag drives both sides in opposite ways, so exactly one tab is chosen. Each reference is
// tested alone, and a missing one does not hold up the others.
void GoldMineManager::Show(bool mine) {
    if (tabMine)
        tabMine->SetActive(mine);
    if (tabReward)
        tabReward->SetActive(!mine);
    // The tab that shows is marked as chosen.
    if (btMine)
        btMine->SetSelected(mine);
    if (btReward)
        btReward->SetSelected(!mine);
}
