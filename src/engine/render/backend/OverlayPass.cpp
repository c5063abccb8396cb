#include "engine/render/backend/OverlayPass.h"

#include "engine/render/Stage.h"

namespace engine {

namespace {

constexpr std::pair<Shader, const char*> EffectSwitches[] = {
    {Shader::Transparent, ""},      {Shader::Additive, "ADDITIVE"}, {Shader::Wave, "WAVE"}, {Shader::Blur, "BLUR"},
    {Shader::Vignette, "VIGNETTE"}, {Shader::Shine, "SHINE"},       {Shader::Grey, "GREY"}};

/// A vignette has closed the screen long before this.
constexpr float MaxIntensity = 100;

}

OverlayPass::OverlayPass(Gpu& gpu) : gpu(gpu) {
    for (const auto& [shader, switches] : EffectSwitches)
        effects.emplace(shader, Effect{gpu.Compile("overlay", switches)});
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PointAttribute(0, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    PointAttribute(1, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(OverlayVertex), offsetof(OverlayVertex, color));
}

void OverlayPass::Draw(const Stage& stage, const RenderTarget& target, float seconds) {
    overlay.Clear();
    for (const Ref<OverlaySource> source : stage.OverlaySources())
        if (source)
            Guarded(source.GetHandle().Resolve(), [&] { source->FillOverlay(overlay); });

    target.Bind();
    gpu.SetState({.testsDepth = false, .blends = true, .twoSided = true});
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, buffer, overlay.Vertices(), GL_STREAM_DRAW);
    for (const Overlay::Batch& batch : overlay.Batches())
        DrawBatch(batch, target, seconds);
}

void OverlayPass::DrawBatch(const Overlay::Batch& batch, const RenderTarget& target, float seconds) {
    const OverlayStyle& style = batch.style;
    const MaterialProperties material = style.material ? MaterialProperties(*style.material) : MaterialProperties();
    if (material.shader == Shader::Blur)
        BindBackdrop(target);
    else
        gpu.BindPicture(style.texture ? style.texture : material.texture.Get(), Sampling::Flat);

    const Effect& effect = effects.at(effects.contains(material.shader) ? material.shader : Shader::Transparent);
    const float intensity = std::isnan(material.intensity) ? 0 : Clamp(material.intensity, 0, MaxIntensity);
    const std::array values{material.color.ToVector(), Vec4(Vec3(material.wave), material.waveScale),
                            Vec4(intensity, material.time, seconds * material.waveSpeed, 0)};
    effect.program.Use();
    glUniform2f(effect.screen, static_cast<float>(target.Size().x), static_cast<float>(target.Size().y));
    glUniform4fv(effect.values, values.size(), &values[0].x);

    if (style.clip) {
        const Rect clip = style.clip->Intersection({Vec2(0), target.Size()});
        const glm::ivec2 min(RoundToInt(clip.min.x), RoundToInt(clip.min.y));
        glEnable(GL_SCISSOR_TEST);
        glScissor(min.x, min.y, RoundToInt(clip.Max().x) - min.x, RoundToInt(clip.Max().y) - min.y);
    }
    gpu.DrawTriangles(batch.firstVertex, batch.vertexCount);
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::BindBackdrop(const RenderTarget& target) {
    gpu.BindPicture(backdrop, Sampling::Flat);
    const glm::ivec2 size = glm::max(target.Size() / 2, 1);
    if (std::exchange(backdropSize, size) != size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, size.x, size.y, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
        glGenerateMipmap(GL_TEXTURE_2D);
        glBindFramebuffer(GL_FRAMEBUFFER, backdropTarget);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, backdrop, 0);
    }
    target.CopyTo(backdropTarget, size);
    target.Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
}

}
