#pragma once

// What help overlays and their screens answer to.
namespace Taldorin::InfoScreens::Api {

class IShowable {
public:
    virtual bool IsShowing() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ~IShowable() = default;
};

/// One screen of help.
class IScreen : public IShowable {
protected:
    ~IScreen() = default;
};

class INext {
public:
    virtual void Next() = 0;

protected:
    ~INext() = default;
};

class IPrev {
public:
    virtual void Prev() = 0;

protected:
    ~IPrev() = default;
};

}
