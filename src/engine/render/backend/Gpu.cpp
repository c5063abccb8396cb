/*
 * Keeps driver copies of pictures and meshes up to date and sets the state that draws rely on. The
 * copies sit in maps keyed by handle id; binding compares the stored version with the source's and
 * uploads only when they differ, and BeginPicture frees those whose source is gone. The draw
 * methods use whatever program, state and mesh were bound last, and add to `Stats`.
 */
#include "engine/render/backend/Gpu.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/backend/NoisePicture.h"

namespace engine {

namespace {

/// The block of the same name in shaders/common.glsl, which explains the members.
struct ViewUniforms {
    // SetView copies this struct byte for byte, so the order of members must match the block. With
    // only matrices and Vec4s it has no gaps: 2 * 64 + 12 * 16 = 320 bytes.
    Mat4 worldToClip;
    Mat4 worldToShadow;
    // The centre, with the radius in w.
    Vec4 shadowBall;
    // The time in seconds travels in w.
    Vec4 eye;
    Vec4 viewRight;
    Vec4 viewUp;
    Vec4 viewForward;
    Vec4 towardsSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    // Alpha holds one over the haze distance.
    Vec4 haze;
    // Alpha holds the cloud cover.
    Vec4 zenith;
    Vec4 clouds;
};

void Activate(TextureUnit unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// Needed by the blend function, which adds the source colour unscaled. It also keeps the colour of
// clear pixels out of the mipmaps. Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727
// / 255 = 100.
std::vector<std::uint8_t> Premultiplied(const Texture& picture) {
    std::vector<std::uint8_t> bytes(picture.Bytes().begin(), picture.Bytes().end());
    if (picture.GetFormat() == Texture::Format::Rgba)
        for (size_t pixel = 0; pixel < bytes.size(); pixel += 4)
            for (size_t part = pixel; part < pixel + 3; ++part)
                bytes[part] = static_cast<std::uint8_t>((bytes[part] * bytes[pixel + 3] + 127) / 255);
    return bytes;
}

}

Gpu::Gpu(const Library& library) : library(library) {
    // Rows are packed tightly; the default of 4 would misread a one-byte picture that is 3 pixels
    // wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::ranges::fill(white.EditBytes(), 255);

    // Blending two mipmaps would double the cost of every read in software.
    for (const GLuint sampler : {GLuint{surfaceSampler}, GLuint{flatSampler}})
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // Nor does it read a surface seen at a low angle several times over: shaders/mesh.glsl keeps it sharp.
    glSamplerParameteri(flatSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(flatSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // The noise stays bound to its own unit. The Picture unit is made active again below, because
    // BindPicture binds to whichever unit is active.
    Activate(TextureUnit::Noise);
    glBindTexture(GL_TEXTURE_2D, noise);
    const std::unique_ptr<Texture> noisePicture = MakeNoisePicture();
    UploadPixels(*noisePicture, noisePicture->Bytes());
    // Gpu binds its sampler objects to the Picture unit alone, so here the texture's own filter
    // counts.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    Activate(TextureUnit::Picture);
}

void Gpu::BeginPicture(int textureLimit) {
    Stats = {};
    // A limit of 1 skips the full size, so a picture 1024 wide is read at 512 or less. The flat
    // sampler has no such limit.
    glSamplerParameterf(surfaceSampler, GL_TEXTURE_MIN_LOD, static_cast<float>(std::max(textureLimit, 0)));
    std::erase_if(pictures, [](const auto& entry) { return !entry.second.source; });
    std::erase_if(meshes, [](const auto& entry) { return !entry.second.source; });
}

void Gpu::SetView(const View& view, float seconds) {
    const Weather& weather = view.weather;
    const Vec2 span = view.camera.HalfSpan();
    const ViewUniforms uniforms{view.worldToClip,
                                view.worldToShadow,
                                {view.shadowCenter, view.shadowRadius},
                                {view.eye, seconds},
                                {view.right * span.x, 0},
                                {view.up * span.y, 0},
                                {view.forward, 0},
                                {weather.TowardsSun(), 0},
                                weather.Sun.ToVector(),
                                weather.SkyLight.ToVector(),
                                weather.GroundLight.ToVector(),
                                weather.Haze.WithAlpha(Ratio(1, weather.HazeDistance)).ToVector(),
                                weather.Zenith.WithAlpha(weather.CloudCover).ToVector(),
                                weather.Clouds.ToVector()};
    // This also binds the buffer to the general target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewUniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(uniforms), &uniforms, GL_STREAM_DRAW);
}

void Gpu::SetState(DrawState state) {
    Switch(GL_DEPTH_TEST, state.testsDepth);
    Switch(GL_BLEND, state.blends);
    Switch(GL_CULL_FACE, !state.twoSided);
    // The mask also governs glClear: after a blending state, a pass must set a solid one before it
    // can clear the depth.
    glDepthMask(!state.blends);
}

void Gpu::BindPicture(const Texture* picture, Sampling sampling) {
    const Texture& source = picture ? *picture : white;
    // A first use creates the entry with an empty version, which differs from any number and so
    // forces the upload.
    PictureCopy& copy = pictures[source.GetHandle().Id()];
    // Has to come before UploadPixels, which fills the bound texture.
    BindPicture(copy.texture, sampling);
    if (std::exchange(copy.version, source.Version()) != source.Version()) {
        copy.source = source;
        UploadPixels(source, Premultiplied(source));
    }
}

void Gpu::BindPicture(GLuint texture, Sampling sampling) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(static_cast<int>(TextureUnit::Picture), sampling == Sampling::Surface ? surfaceSampler : flatSampler);
}

void Gpu::BindMesh(const Mesh& mesh) {
    // Set ahead of the early return, since DrawIndexed counts with it even when nothing is
    // uploaded.
    boundVertices = mesh.Vertices().size();
    MeshCopy& copy = meshes[mesh.GetHandle().Id()];
    glBindVertexArray(copy.layout);
    if (std::exchange(copy.version, mesh.Version()) == mesh.Version())
        return;
    // A mesh past version 0 has changed and may do so again, hence the streaming hint.
    Upload(GL_ARRAY_BUFFER, copy.vertices, mesh.Vertices(), mesh.Version() ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    // Later versions replace only the vertices, so a mesh must keep its indices. The layout stays
    // valid because the buffer keeps its name.
    if (std::exchange(copy.source, &mesh))
        return;
    // The layout bound above remembers this index buffer, and each attribute below remembers the
    // vertex buffer, which is still bound.
    Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices(), GL_STATIC_DRAW);
    PointAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    PointAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    PointAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    PointAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void Gpu::DrawTriangles(size_t firstVertex, size_t vertexCount) {
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
    ++Stats.drawCalls;
    Stats.triangles += static_cast<int>(vertexCount / 3);
    Stats.vertices += static_cast<int>(vertexCount);
}

void Gpu::DrawLines(size_t vertexCount) {
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertexCount));
    ++Stats.drawCalls;
}

// Indices come from the bound layout. With 36 of them, 3 instances count as 36 / 3 * 3 = 36
// triangles.
void Gpu::DrawIndexed(size_t indexCount, size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances));
    ++Stats.drawCalls;
    Stats.triangles += static_cast<int>(indexCount / 3 * instances);
    Stats.vertices += static_cast<int>(boundVertices * instances);
}

void Gpu::UploadPixels(const Texture& picture, std::span<const std::uint8_t> bytes) {
    const bool coverage = picture.GetFormat() == Texture::Format::Coverage;
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, picture.Width(), picture.Height(), 0,
                 coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    if (!coverage)
        return glGenerateMipmap(GL_TEXTURE_2D);
    // Without mipmaps the samplers' mipmap filter would find the texture incomplete; a top level
    // of 0 makes it whole.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    // Every channel reads the coverage, so half coverage gives half in all four: white, already
    // multiplied by its alpha.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

}
