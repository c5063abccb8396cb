/*
 * Gathers the overlay's vertices once per picture and draws them batch by batch, leaving out what
 * an opaque cover hides. Collect must run before Draw: it refills the overlay and sets firstShown,
 * and Draw starts from that vertex. Covers recognises a covering quad by its corners, while
 * DrawBatch picks the effect, its values and the clip. Batches that blur first copy the picture
 * drawn so far, so they depend on everything beneath them being finished.
 */
#include "engine/render/backend/OverlayPass.h"

#include "engine/render/Stage.h"

namespace engine {

namespace {

// The entry without switches must stay, since DrawBatch falls back to it for any shader that is
// not listed here.
constexpr std::pair<Shader, const char*> EffectSwitches[] = {
    {Shader::Transparent, ""},      {Shader::Additive, "ADDITIVE"}, {Shader::Wave, "WAVE"}, {Shader::Blur, "BLUR"},
    {Shader::Vignette, "VIGNETTE"}, {Shader::Shine, "SHINE"},       {Shader::Grey, "GREY"}};

/// A vignette has closed the screen long before this.
constexpr float MaxIntensity = 100;

}

OverlayPass::OverlayPass(Gpu& gpu) : gpu(gpu) {
    // The locations in Effect are initialised from its own program, so the program has to be its
    // first member.
    for (const auto& [shader, switches] : EffectSwitches)
        effects.emplace(shader, Effect{gpu.Compile("overlay", switches)});
    // The vertex array remembers the buffer and the three attributes, so Draw just binds it and
    // refills the same buffer.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PointAttribute(0, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    PointAttribute(1, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
}

bool OverlayPass::Collect(const Stage& stage, glm::ivec2 screen) {
    overlay.Clear();
    for (const Ref<OverlaySource> source : stage.OverlaySources())
        if (source)
            Guarded(source.GetHandle().Resolve(), [&] { source->FillOverlay(overlay); });

    firstShown = 0;
    bool covered = false;
    for (const Overlay::Batch& batch : overlay.Batches()) {
        // A blur shows what lies beneath it, so the search ends here and keeps the cover found so
        // far, if there is one.
        if (batch.style.material && MaterialProperties(*batch.style.material).shader == Shader::Blur)
            break;
        // Steps by one triangle, not by a quad, so a cover may begin at any triangle of the batch.
        // The last cover found wins because it hides the earlier ones.
        for (size_t first = batch.firstVertex; first + 6 <= batch.firstVertex + batch.vertexCount; first += 3)
            if (Covers(batch, first, screen))
                firstShown = first, covered = true;
    }
    return covered;
}

void OverlayPass::Draw(const RenderTarget& target, float seconds) {
    target.Bind();
    gpu.SetState({.testsDepth = false, .blends = true, .twoSided = true});
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, buffer, overlay.Vertices(), GL_STREAM_DRAW);
    for (Overlay::Batch batch : overlay.Batches()) {
        const size_t end = batch.firstVertex + batch.vertexCount;
        if (end <= firstShown)
            continue;
        // A batch that straddles the cover loses its hidden front: with firstShown 12, vertices 6
        // to 23 become 12 to 23, a count of 12. All vertices are uploaded, so these indices stay
        // valid.
        batch.firstVertex = std::max(batch.firstVertex, firstShown);
        batch.vertexCount = end - batch.firstVertex;
        DrawBatch(batch, target, seconds);
    }
}

bool OverlayPass::Covers(const Overlay::Batch& batch, size_t first, glm::ivec2 screen) const {
    const OverlayStyle& style = batch.style;
    // A texture may have transparent pixels, so a textured batch never counts as a cover.
    if (first + 6 > batch.firstVertex + batch.vertexCount || style.texture)
        return false;
    if (style.clip && !(style.clip->Contains(Vec2(0)) && style.clip->Contains(Vec2(screen))))
        return false;
    if (style.material) {
        const MaterialProperties material(*style.material);
        // A shader without an effect of its own is drawn as Transparent, so it can still cover;
        // the other listed effects cannot.
        if (material.texture || material.color.a < 1 ||
            (material.shader != Shader::Transparent && effects.contains(material.shader)))
            return false;
    }
    // Each triangle takes three corners of the screen, and the two leave out opposite corners.
    std::array<int, 2> missing{};
    for (size_t triangle = 0; triangle < 2; ++triangle) {
        int corners = 0;
        for (size_t index = 0; index < 3; ++index) {
            const OverlayVertex& vertex = overlay.Vertices()[first + triangle * 3 + index];
            const bool left = vertex.position.x <= 0, right = vertex.position.x >= static_cast<float>(screen.x);
            const bool bottom = vertex.position.y <= 0, top = vertex.position.y >= static_cast<float>(screen.y);
            if (vertex.color.a < 255 || !(left || right) || !(bottom || top))
                return false;
            // The bits are 0 bottom left, 1 bottom right, 2 top left and 3 top right. Corners 0, 1
            // and 3 give the mask 1011, which leaves out corner 2.
            corners |= 1 << ((right ? 1 : 0) + (top ? 2 : 0));
        }
        if (std::popcount(static_cast<unsigned>(corners)) != 3)
            return false;
        missing[triangle] = std::countr_zero(static_cast<unsigned>(~corners & 15));
    }
    // Opposite corners are 0 and 3 or 1 and 2, and both pairs give 3 under exclusive or. Two
    // triangles that miss the same corner give 0 and leave half the screen open.
    return (missing[0] ^ missing[1]) == 3;
}

void OverlayPass::DrawBatch(const Overlay::Batch& batch, const RenderTarget& target, float seconds) {
    const OverlayStyle& style = batch.style;
    const MaterialProperties material = style.material ? MaterialProperties(*style.material) : MaterialProperties();
    if (material.shader == Shader::Blur)
        BindBackdrop(target);
    else
        gpu.BindPicture(style.texture ? style.texture : material.texture.Get(), Sampling::Flat);

    const Effect& effect = effects.at(effects.contains(material.shader) ? material.shader : Shader::Transparent);
    // NaN is caught first, since comparisons with it are false and clamping need not remove it.
    const float intensity = std::isnan(material.intensity) ? 0 : Clamp(material.intensity, 0, MaxIntensity);
    const std::array values{material.color.ToVector(), Vec4(Vec3(material.wave), material.waveScale),
                            Vec4(intensity, material.time, seconds * material.waveSpeed, 0)};
    effect.program.Use();
    glUniform2f(effect.screen, static_cast<float>(target.Size().x), static_cast<float>(target.Size().y));
    // The three vectors lie one after another in the array, so one call sends them all from the
    // first float.
    glUniform4fv(effect.values, values.size(), &values[0].x);

    if (style.clip) {
        const Rect clip = style.clip->Intersection({Vec2(0), target.Size()});
        const glm::ivec2 min(RoundToInt(clip.min.x), RoundToInt(clip.min.y));
        glEnable(GL_SCISSOR_TEST);
        // Both edges are rounded before subtracting, so clips that share an edge meet without a
        // gap: 10.4 to 20.6 becomes 10 to 21, a width of 11.
        glScissor(min.x, min.y, RoundToInt(clip.Max().x) - min.x, RoundToInt(clip.Max().y) - min.y);
    }
    gpu.DrawTriangles(batch.firstVertex, batch.vertexCount);
    // The scissor would otherwise cut later batches without a clip, and also the copy in
    // BindBackdrop, since blits obey it.
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::BindBackdrop(const RenderTarget& target) {
    gpu.BindPicture(backdrop, Sampling::Flat);
    const glm::ivec2 size = glm::max(target.Size() / 2, 1);
    // Storage is made anew just when the size changes. Half of a one-pixel side would be 0, hence
    // the minimum of 1 above.
    if (std::exchange(backdropSize, size) != size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, size.x, size.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        glGenerateMipmap(GL_TEXTURE_2D);
        glBindFramebuffer(GL_FRAMEBUFFER, backdropTarget);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backdrop, 0);
    }
    target.CopyTo(backdropTarget, size);
    // The copy leaves the backdrop as the framebuffer drawn to, so the target must be bound again
    // before the batch is drawn.
    target.Bind();
    // The copy fills the largest level alone; the smaller ones are rebuilt from it each time.
    glGenerateMipmap(GL_TEXTURE_2D);
}

}
