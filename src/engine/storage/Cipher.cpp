/*
 * Pads, encrypts and encodes texts with nettle, and undoes the same steps in reverse. Encrypt
 * fills the text up to whole blocks, sends them through RunCbc and puts the salt in front before
 * ToBase64. Decrypt splits that salt off again, picks the key that belongs to it, and checks the
 * padding before cutting it away. The constructor derives the key for the cipher's own salt once,
 * so the iterations are repeated only for texts stored under another salt.
 */
#include "engine/storage/Cipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <nettle/pbkdf2.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

const std::uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* WritableBytes(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t length = 0;
    // The update refuses characters foreign to Base64, and the final call refuses a text that
    // stops in the middle of a group.
    if (!base64_decode_update(&decoder, &length, WritableBytes(bytes), text.size(), text.data()) ||
        !base64_decode_final(&decoder))
        throw std::runtime_error("the text is not Base64");
    // The macro gives only an upper bound. Eight characters reserve 6 bytes, but with one "=" at
    // the end they decode to 5.
    bytes.resize(length);
    return bytes;
}

/// Runs nettle's CBC one way over whole blocks. The vector is the salt, cut or filled with zeros to one block.
template <auto Chain, auto Transform>
std::string RunCbc(const std::uint8_t* key, std::string_view salt, std::string_view input) {
    des_ctx context;
    des_set_key(&context, key);
    // A local copy for each run, because nettle's CBC overwrites the vector as it goes.
    std::array<std::uint8_t, DES_BLOCK_SIZE> vector{};
    std::copy_n(salt.begin(), std::min(salt.size(), vector.size()), vector.begin());
    // nettle's CBC wants a function on an untyped context, while the DES functions take a des_ctx.
    // The lambda captures nothing, so it converts to the plain function pointer that Chain
    // expects.
    const auto transform = [](const void* keys, size_t length, std::uint8_t* to, const std::uint8_t* from) {
        Transform(static_cast<const des_ctx*>(keys), length, to, from);
    };
    std::string output(input.size(), '\0');
    Chain(&context, transform, DES_BLOCK_SIZE, vector.data(), input.size(), WritableBytes(output), Bytes(input));
    return output;
}

}

// Members are initialised in the order of their declaration, so key must stay the last one:
// DeriveKey reads password and iterations. It is given this->salt because the parameter of that
// name has been moved from.
Cipher::Cipher(std::string password, std::string salt, unsigned iterations)
    : password(std::move(password)), salt(std::move(salt)), iterations(iterations), key(DeriveKey(this->salt)) {}

std::string Cipher::Encrypt(std::string_view text) const {
    // From 1 to 8, never 0, so the last byte always tells how much to remove. A text of 5 bytes
    // gets three bytes of value 3, and one of 8 bytes gets a whole block of eights.
    const size_t padding = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
    std::string padded(text);
    std::fill_n(std::back_inserter(padded), padding, static_cast<char>(padding));
    return ToBase64(salt + RunCbc<cbc_encrypt, des_encrypt>(key.data(), salt, padded));
}

std::string Cipher::Decrypt(std::string_view stored) const {
    const std::string bytes = FromBase64(stored);
    // The salt alone is refused as well, so at least one block follows it and text.back() below
    // has a byte to read.
    if (bytes.size() <= salt.size() || (bytes.size() - salt.size()) % DES_BLOCK_SIZE != 0)
        throw std::runtime_error("the text has the wrong length");

    const std::string storedSalt = bytes.substr(0, salt.size());
    const Block storedKey = storedSalt == salt ? key : DeriveKey(storedSalt);
    std::string text = RunCbc<cbc_decrypt, des_decrypt>(storedKey.data(), storedSalt, bytes.substr(salt.size()));

    // Read as unsigned, so that a byte above 127 does not become a negative count.
    const int padding = static_cast<std::uint8_t>(text.back());
    // The range is tested before the count, which keeps text.end() - padding inside a text of at
    // least 8 bytes.
    if (padding == 0 || padding > DES_BLOCK_SIZE ||
        std::count(text.end() - padding, text.end(), text.back()) != padding)
        throw std::runtime_error("the padding is wrong");
    text.erase(text.end() - padding, text.end());
    return text;
}

Cipher::Block Cipher::DeriveKey(std::string_view keySalt) const {
    Block derived;
    pbkdf2_hmac_sha1(password.size(), Bytes(password), iterations, keySalt.size(), Bytes(keySalt), derived.size(),
                     derived.data());
    return derived;
}

}
