#pragma once

#include "meta/time/ServerTimeChecker.h"

namespace Taldorin::Utility {

/// The daytime query in one blocking routine, which logs each reply: the servers in order, until one gives a time
/// in the expected format. Gives the empty date when none does.
class SecureTimeChecker {
public:
    SecureTimeChecker() = delete;

    static engine::Date GetNISTDate(const Services::Impl::ServerTimeSettings& settings);
};

}
