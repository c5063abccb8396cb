#pragma once

#include "meta/time/ServerTimeApi.h"

#include <memory>

namespace Taldorin::Services::Impl {

/// Tells whether the internet can be reached, by looking for a marker in the start of a well-known page.
class InternetConnectivity : public Api::IInternetConnectivity {
public:
    /// Throws std::invalid_argument, naming "htmlService" or "url", for what is missing.
    InternetConnectivity(std::shared_ptr<Api::IHTML> htmlService, std::string url, std::string marker);

    bool HasInternetConnectivity() override;

private:
    std::shared_ptr<Api::IHTML> htmlService;
    std::string url;
    std::string marker;
};

}
