#pragma once

#include <bit>
#include <string>

namespace bake {

static_assert(std::endian::native == std::endian::little, "glTF and WAV files are little-endian");

/// Appends numbers as they lie in memory.
template <class... Numbers>
void AppendBytes(std::string& bytes, Numbers... numbers) {
    (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof(numbers)), ...);
}

}
