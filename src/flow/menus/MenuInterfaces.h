#pragma once

#include "engine/base/Event.h"

// What the components of a menu may answer to. A component that implements one is told when its menu changes.
namespace Taldorin::UI {

class IMenuOpen {
public:
    virtual void MenuOpen() = 0;

protected:
    ~IMenuOpen() = default;
};

/// Told when the menu is covered by another that closed it.
class IMenuDisable {
public:
    virtual void MenuDisable() = 0;

protected:
    ~IMenuDisable() = default;
};

class IMenuClose {
public:
    virtual void MenuClose() = 0;

protected:
    ~IMenuClose() = default;
};

/// A part of a menu that Escape closes before the menu itself, such as a help overlay over it.
class IMenuBack {
public:
    /// Whether it was open, and has closed.
    virtual bool CloseOnBack() = 0;

protected:
    ~IMenuBack() = default;
};

/// Something that animates a menu as it opens, is covered or closes, and that reports when it has ended.
class IMenuEffect {
public:
    virtual void MenuOpen() = 0;
    virtual void MenuDisable() = 0;
    virtual void MenuClose() = 0;

    /// Raised, with the effect, when what it last played has ended.
    virtual engine::Event<IMenuEffect*>& OnEffectFinish() = 0;

    /// Whether the menu must wait for what the effect last played.
    virtual bool WaitforEffectToFinish() const = 0;

protected:
    ~IMenuEffect() = default;
};

}
