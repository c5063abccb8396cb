/*
 * Turns living particles into textured quads and draws them in one call, farthest first. Draw
 * walks the clouds and passes each particle to Add, which drops those that cannot be seen and
 * appends a quad with its sorting key. The sorted keys then decide the order in which the quads
 * are spread into triangles. The quads, keys and corners are rebuilt on each call, but the atlas
 * and its list of cells persist, so a picture is copied in when a particle first needs it.
 */
#include "engine/render/backend/ParticlePass.h"

#include "engine/particles/Particles.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

constexpr int CellSide = 128;
// Four by four cells of 128 pixels make an atlas of 512 by 512 with room for 16 pictures, each
// spanning 0.25 of its width.
constexpr int CellsAcross = 4;
constexpr float CellSpan = 1.0f / CellsAcross;

/// A particle is too small to see at so many of its sizes. Between the other two distances it fades out, before it
/// can fill the screen.
constexpr float VanishingSizes = 900;
constexpr float ClearSizes = 1.6f;
constexpr float FadedSizes = 0.7f;

/// Pictures that face the camera are drawn this share of their size nearer, so that they cut less into the ground.
constexpr float Lift = 0.35f;
constexpr float MinOpacity = 0.01f;

/// The directions of a particle's width and height.
std::pair<Vec3, Vec3> Axes(const View& view, const Particle& particle, float age, Vec3 flight, Vec3 sight) {
    const Facing facing = particle.stream->Facing;
    if (facing == Facing::Upright)
        return {Normalized(Cross(Axis::Up, sight)), Axis::Up};
    if (facing == Facing::Flight) {
        // Seen from behind a streak shortens to a dot, but no further.
        const Vec3 across = ProjectOnPlane(Normalized(flight), sight);
        // A flight straight along the line of sight has no direction on the screen, so the view's
        // up stands in for it.
        const Vec3 along = Length(across) > VectorTolerance ? Normalized(across) : view.up;
        // The length of across is the sine of the angle between flight and sight. With a stretch
        // of 4 and a sine of 0.2 the streak would look 0.8 sizes long, so it is turned to face the
        // viewer and its length divided by 4, which the stretch in Add brings back to one size.
        const bool isDot = Length(across) * particle.stream->Stretch < 1;
        return {Cross(along, sight), isDot ? along * Ratio(1, particle.stream->Stretch) : Normalized(flight)};
    }
    const float angle = (particle.angle + particle.spin * age) * DegreesToRadians;
    const Vec3 right = facing == Facing::Flat ? Axis::Right : view.right;
    const Vec3 up = facing == Facing::Flat ? Axis::Forward : view.up;
    return {right * std::cos(angle) + up * std::sin(angle), up * std::cos(angle) - right * std::sin(angle)};
}

}

ParticlePass::ParticlePass(Gpu& gpu)
    : gpu(gpu), program(gpu.Compile("particles")), atlas(CellSide * CellsAcross, CellSide * CellsAcross) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PointAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    PointAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    PointAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
}

void ParticlePass::Draw(const View& view, const Particles& particles) {
    quads.clear();
    order.clear();
    particles.ForEachCloud([&](const ParticleCloud& cloud, const Mat4& emitterToWorld, Color tint) {
        if (!view.camera.VisibleLayers.Has(cloud.layer))
            return;
        // Expired particles may still be in the cloud; skipping them keeps progress in Add below
        // 1.
        for (const Particle& particle : cloud.particles)
            if (const float age = cloud.time - particle.born; age < particle.life)
                Add(view, particle, age, emitterToWorld, tint);
    });
    if (quads.empty())
        return;

    // Keys are negative distances, so ascending order puts the farthest first: -20 comes before
    // -5. Blending depends on this order. Equal distances fall back to the index, which keeps the
    // order of adding.
    std::ranges::sort(order);
    corners.clear();
    for (const auto& [depth, index] : order)
        for (const int corner : {0, 1, 2, 0, 2, 3})
            corners.push_back(quads[index][corner]);

    program.Use();
    gpu.SetState({.blends = true, .twoSided = true});
    // The atlas is bound after the walk, because CellOf may have painted new cells during it.
    gpu.BindPicture(&atlas, Sampling::Flat);
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, buffer, corners, GL_STREAM_DRAW);
    gpu.DrawTriangles(0, corners.size());
}

void ParticlePass::Add(const View& view, const Particle& particle, float age, const Mat4& toWorld, Color tint) {
    const ParticleStream& stream = *particle.stream;
    const float progress = age / particle.life;
    Vec3 position = particle.PositionAt(age);
    float size = particle.size * particle.scale * stream.Growth.Evaluate(progress);
    // Attached particles are kept in the emitter's space and follow it; the others are used as
    // they stand. The length of the matrix's first column serves as the scale for the whole size.
    if (stream.Attached) {
        position = toWorld * Vec4(position, 1);
        size *= Length(Vec3(toWorld[0]));
    }
    const float distance = Distance(position, view.eye);
    // Multiplying by size instead of dividing also rejects a size of zero, so the division by size
    // further down is sound.
    if (distance * view.lensFactor >= size * VanishingSizes ||
        !view.frustum.Touches({position, Vec3(size * std::max(stream.Stretch, 1.0f))}))
        return;

    const Color color = stream.Colors.Evaluate(progress) * tint;
    const bool lies = stream.Facing == Facing::Flat;
    // Halfway between the two limits, at 1.15 sizes, the opacity is half. Flat pictures do not
    // fade with nearness.
    const float opacity = color.a * (lies ? 1 : InverseLerp(FadedSizes, ClearSizes, distance * view.lensFactor / size));
    if (opacity < MinOpacity)
        return;
    // The colour is multiplied by the opacity beforehand, while glow lowers alpha alone: opacity
    // 0.8 with glow 0.5 gives colour times 0.8 and alpha 0.4. At full glow alpha is 0 and the
    // colour remains.
    const PackedColor packed = PackedColor::Of(Color::FromVector(
        {Vec3(color.ToVector()) * (particle.brightness * opacity), opacity * (1 - stream.Glow.Evaluate(progress))}));

    Vec3 flight = stream.Facing == Facing::Flight ? particle.VelocityAt(age) : Vec3(0);
    // The fourth component of 0 leaves out the matrix's translation, as a direction needs.
    if (stream.Attached)
        flight = toWorld * Vec4(flight, 0);
    const Vec3 sight = Normalized(position - view.eye);
    auto [across, along] = Axes(view, particle, age, flight, sight);
    // The corners lie one axis to either side of the position, so each axis is half the full
    // extent.
    across *= size / 2;
    along *= size / 2 * stream.Stretch;
    // An upright picture stands on its position instead of being centred on it.
    if (stream.Facing == Facing::Upright)
        position += along;
    else if (stream.Facing == Facing::Camera)
        position -= sight * (size * Lift);

    const Vec2 cell = CellOf(stream.Picture.Get());
    // The index is taken before the quad is appended. The key keeps the distance from before the
    // shifts above.
    order.emplace_back(-distance, quads.size());
    quads.push_back({{{position - across + along, cell, packed},
                      {position + across + along, cell + Vec2(CellSpan, 0), packed},
                      {position + across - along, cell + CellSpan, packed},
                      {position - across - along, cell + Vec2(0, CellSpan), packed}}});
}

Vec2 ParticlePass::CellOf(const Texture* picture) {
    // A null picture gets a cell too, filled with the default colour. When all 16 cells are taken,
    // a further picture is given the first cell.
    int index = static_cast<int>(std::ranges::find(cells, picture, &Ref<const Texture>::Get) - cells.begin());
    const bool isNew = index == static_cast<int>(cells.size());
    if (isNew && index == CellsAcross * CellsAcross)
        return Vec2(0);
    // Index 6 lies in column 2 and row 1, so its corner is pixel (256, 128) and the result is
    // (0.5, 0.25).
    const glm::ivec2 corner = glm::ivec2(index % CellsAcross, index / CellsAcross) * CellSide;
    if (isNew) {
        cells.emplace_back(picture);
        auto* pixels = reinterpret_cast<PackedColor*>(atlas.EditBytes().data());
        for (int y = 0; y < CellSide; ++y)
            for (int x = 0; x < CellSide; ++x)
                pixels[(corner.y + y) * atlas.Width() + corner.x + x] =
                    picture ? picture->Pixel(x * picture->Width() / CellSide, y * picture->Height() / CellSide)
                            : PackedColor();
    }
    return Vec2(corner) / atlas.Size();
}

}
