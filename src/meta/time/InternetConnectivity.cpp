/*
 * Fetches one page through the given service and counts the internet as reached when the page
 * holds the marker.
 */
#include "meta/time/InternetConnectivity.h"

#include <stdexcept>

namespace Taldorin::Services::Impl {

InternetConnectivity::InternetConnectivity(std::shared_ptr<Api::IHTML> htmlService, std::string url, std::string marker)
    : htmlService(std::move(htmlService)), url(std::move(url)), marker(std::move(marker)) {
    if (!this->htmlService)
        throw std::invalid_argument("htmlService");
    if (this->url.empty())
        throw std::invalid_argument("url");
}

bool InternetConnectivity::HasInternetConnectivity() {
    const std::string page = htmlService->GetHTML(url);
    // An empty marker gives false here, since find would otherwise match it in any page.
    return !page.empty() && !marker.empty() && page.find(marker) != std::string::npos;
}

}
