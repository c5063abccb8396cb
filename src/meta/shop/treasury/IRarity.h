#pragma once

namespace Taldorin::MiniGames {

/// How rare a thing is, and how likely a draw is to give it.
class IRarity {
public:
    virtual int Rarity() const = 0;
    virtual int Weight() const = 0;
    virtual bool IsRandomItem() const = 0;

protected:
    ~IRarity() = default;
};

}
