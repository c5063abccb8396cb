/*
 * Drains a connection into one string, then closes it.
 */
#include "meta/time/StreamResponse.h"

#include "engine/net/TcpClient.h"

#include <stdexcept>

namespace Taldorin::Services::Impl {

std::string StreamResponse::GetResponse(engine::TcpClient* stream) {
    if (!stream)
        throw std::invalid_argument("stream");
    std::optional<std::string> text = stream->ReadToEnd(ReadWait, MostBytes);
    // Closes even after a failed read, which then gives an empty string.
    stream->Close();
    return text.value_or("");
}

}
