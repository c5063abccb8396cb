#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Turns texts into Base64 of the salt followed by their DES-CBC encryption, and back. The key is derived from the
/// password and the salt by PBKDF2 with HMAC-SHA1, and the salt is also the vector, so equal texts encrypt alike.
/// This keeps casual hands off a save; it keeps no secrets.
class Cipher {
public:
    Cipher(std::string password, std::string salt, unsigned iterations);

    std::string Encrypt(std::string_view text) const;

    /// Throws for a text that is not Base64, or whose length or padding is wrong.
    std::string Decrypt(std::string_view stored) const;

private:
    using Block = std::array<std::uint8_t, 8>;

    Block DeriveKey(std::string_view keySalt) const;

    std::string password;
    std::string salt;
    unsigned iterations;
    Block key;
};

}
