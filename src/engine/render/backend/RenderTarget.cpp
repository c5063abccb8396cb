/*
 * Keeps a colour and a depth buffer of one size behind a framebuffer, for drawing, copying and
 * reading back. Fit must have given them storage before the other methods are of use, which the
 * constructor ensures with a single pixel. Bind, CopyTo and Read all change the bound framebuffer
 * and do not restore it.
 */
#include "engine/render/backend/RenderTarget.h"

#include "engine/render/Texture.h"

namespace engine {

void RenderTarget::Fit(glm::ivec2 newSize, int newSamples) {
    if (newSize == size && newSamples == samples)
        return;
    size = newSize;
    // Keeps the number asked for, not the driver's limit applied below. If 16 were stored as 8,
    // each further call with 16 would rebuild the buffers.
    samples = newSamples;

    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, most), format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGB8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("the graphics driver cannot draw {} by {} pixels", size.x, size.y));
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport belongs to the context and not to the framebuffer, so it is set with each
    // binding.
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(GLuint otherFramebuffer, glm::ivec2 otherSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, otherFramebuffer);
    // Copies colour without depth, and smooths just when the sizes differ.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, otherSize.x, otherSize.y, GL_COLOR_BUFFER_BIT,
                      size == otherSize ? GL_NEAREST : GL_LINEAR);
}

std::unique_ptr<Texture> RenderTarget::Read() const {
    auto texture = std::make_unique<Texture>(size.x, size.y);
    const std::span<std::uint8_t> bytes = texture->EditBytes();
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());

    // The driver's rows run from the bottom.
    const size_t stride = bytes.size() / size.y;
    // Swapping stops at the middle: of five rows, 0 changes with 4 and 1 with 3, while row 2
    // stays.
    for (int row = 0; row < size.y / 2; ++row)
        std::ranges::swap_ranges(bytes.subspan(row * stride, stride),
                                 bytes.subspan((size.y - 1 - row) * stride, stride));
    return texture;
}

}
