#pragma once

#include <memory>

namespace engine {

class Texture;

/// The repeating picture from which the shaders take their irregularity: billows for clouds and dissolving in red,
/// the same a little further on in green, and the grain of the ground in blue.
std::unique_ptr<Texture> MakeNoisePicture();

}
