#pragma once

#include <string>

namespace Taldorin::IAP {

/// Something that the shop names by an id and sets up once before use: a product or a special offer.
class IProduct {
public:
    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string value) = 0;
    virtual void Initialize() = 0;

protected:
    ~IProduct() = default;
};

}
