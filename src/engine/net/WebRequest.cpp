/*
 * Turns a finished reply's body into a texture, or null before the end or after failure.
 */
#include "engine/net/WebRequest.h"

#include "engine/render/Texture.h"

namespace engine {

std::unique_ptr<Texture> WebRequest::DecodePicture() const {
    if (!done || !reply.Succeeded())
        return nullptr;
    return Texture::Decode(reply.body);
}

}
