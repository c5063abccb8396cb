#pragma once

#include "meta/time/ServerTimeApi.h"

#include <chrono>

namespace Taldorin::Services::Impl {

/// Reads a connection to its end, which a daytime server marks by closing it. A reply that takes longer than the
/// wait, or grows beyond what a daytime line can be, reads as nothing.
class StreamResponse : public Api::IStreamResponse {
public:
    static constexpr std::chrono::milliseconds ReadWait{2000};
    static constexpr size_t MostBytes = 1024;

    /// Throws std::invalid_argument, naming "stream", for a missing stream.
    std::string GetResponse(engine::TcpClient* stream) override;
};

}
