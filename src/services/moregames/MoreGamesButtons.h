#pragma once

#include "engine/content/WiredEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Taldorin::MoreGames {

/// Opens the more-games page from the game's own framework button on its object.
class MoreGamesButtonTQUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MoreGamesButtonTQUI>& type);
    void OnClick();

protected:
    void OnWake() override;
    void OnDestroyed() override;
};

/// Opens the more-games page from the engine's plain button on its object.
class MoreGamesUIButton : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MoreGamesUIButton>& type);
    void OnClick();

protected:
    void OnWake() override;
};

/// Raises content's events when a finger goes down on its object and when it lifts.
class OnPointerUpDown : public engine::Component, public engine::PointerListener {
public:
    engine::WiredEvent<> PointerDownEvent;
    engine::WiredEvent<> PointerUpEvent;

    static void Describe(engine::TypeBuilder<OnPointerUpDown>& type);

    void OnPointerDown(const engine::PointerEvent&) override { PointerDownEvent.Raise(); }
    void OnPointerUp(const engine::PointerEvent&) override { PointerUpEvent.Raise(); }
};

}
