#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/Program.h"
#include "engine/render/backend/View.h"

#include <unordered_map>

namespace engine {

/// How a picture is read: repeating and within the texture limit, as on a surface, or once and at full size.
enum class Sampling { Surface, Flat };

/// Blending takes colours that are already multiplied by their alpha.
struct DrawState {
    bool testsDepth = true;
    bool blends = false;
    bool twoSided = false;
};

/// What the passes share: the driver's copies of pictures and meshes, the view's uniforms, and the count of draws.
class Gpu {
public:
    /// The shader inputs from this one on are free for a pass's own use.
    static constexpr GLuint FirstFreeAttribute = 4;

    DrawStats Stats;

    explicit Gpu(const Library& library);

    Program Compile(const std::string& name, std::string_view switches = {}) const { return {library, name, switches}; }

    /// Also frees the copies of whatever is gone.
    void BeginPicture(int textureLimit);
    void SetView(const View& view, float seconds);
    void SetState(DrawState state);

    /// Plain white for null.
    void BindPicture(const Texture* picture, Sampling sampling);
    void BindPicture(GLuint texture, Sampling sampling);
    void BindMesh(const Mesh& mesh);

    void DrawTriangles(size_t firstVertex, size_t vertexCount);
    void DrawLines(size_t vertexCount);
    void DrawIndexed(size_t indexCount, size_t instances = 1);

    /// Fills the bound texture, with mipmaps unless it holds only coverage.
    static void UploadPixels(const Texture& picture, std::span<const std::uint8_t> bytes);

private:
    struct PictureCopy {
        Ref<const Texture> source;
        std::optional<std::uint32_t> version;
        GlTexture texture;
    };

    struct MeshCopy {
        Ref<const Mesh> source;
        std::optional<std::uint32_t> version;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    const Library& library;
    /// The vertices of the mesh that the next indexed draw draws.
    size_t boundVertices = 0;
    Texture white{1, 1};
    GlTexture noise;
    GlSampler surfaceSampler;
    GlSampler flatSampler;
    GlBuffer viewUniforms;
    std::unordered_map<std::uint64_t, PictureCopy> pictures;
    std::unordered_map<std::uint64_t, MeshCopy> meshes;
};

}
