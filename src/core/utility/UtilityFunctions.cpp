/*
 * Holds separate helpers for geometry tests, debug boxes, nearest-point searches, text formatting,
 * scene objects and meshes. They keep no state of their own, but the drawing helpers add to the
 * current world's DebugLines, and several others change the objects handed to them. The overloads
 * lean on one another: a box given by its measures is built and then drawn by the Box version, and
 * the short nearest-transform search wraps the one that also reports a distance. CombineMesh is
 * the longest path, from two texture atlases through moved texture coordinates to one merged mesh.
 */
#include "core/utility/UtilityFunctions.h"

#include "core/utility/TextureAtlas.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Box.h"

#include <climits>

using namespace engine;

namespace Taldorin::Utility {

namespace {

// A point exactly on a face counts as outside.
bool StrictlyInside(Vec3 point, Vec3 half) {
    return glm::all(glm::lessThan(glm::abs(point), half));
}

/// Two digits at least, as "{0:00}" writes them.
std::string Padded(int value, int digits) {
    return fmt::format("{:0{}d}", value, digits);
}

int Whole(float value) {
    return FloorToInt(value);
}

int Part(float seconds, float parts) {
    // The part of the current second, counted in units of 1 / parts: 2.75 seconds in tenths is the
    // remainder of 27.5 by 10, which is 7.5 and gives 7.
    return FloorToInt(std::fmod(seconds * parts, parts));
}

}

// The corners are stored relative to the origin, with the front on the negative z side, so that
// Rotate turns them about the box's centre.
UtilityFunctions::Box::Box(Vec3 origin, Vec3 halfExtents)
    : localFrontTopLeft(-halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontTopRight(halfExtents.x, halfExtents.y, -halfExtents.z),
      localFrontBottomLeft(-halfExtents.x, -halfExtents.y, -halfExtents.z),
      localFrontBottomRight(halfExtents.x, -halfExtents.y, -halfExtents.z), origin(origin) {}

UtilityFunctions::Box::Box(Vec3 origin, Vec3 halfExtents, Quat orientation) : Box(origin, halfExtents) {
    Rotate(orientation);
}

// Turns the corners as they stand, so repeated calls add up.
void UtilityFunctions::Box::Rotate(Quat orientation) {
    for (Vec3* corner : {&localFrontTopLeft, &localFrontTopRight, &localFrontBottomLeft, &localFrontBottomRight})
        *corner = orientation * *corner;
}

float UtilityFunctions::AppliedForce(const Contact& contact) {
    // An impulse divided by the length of the physics step is the mean force over that step.
    return Length(contact.impulse / PhysicsStepSeconds) / 750;
}

void UtilityFunctions::DrawBox(const Box& box, Color colour) {
    DebugLines& lines = World::Current().Get<DebugLines>();
    if (!lines.Enabled)
        return;
    const auto corners = box.Corners();
    // Draws four edges around each of two faces; the modulo closes each ring. This relies on
    // Corners listing one face in order around its rim and then the opposite face in the same
    // order, so that the corner four places on is the one across.
    for (int ring : {0, 4})
        for (int corner = 0; corner < 4; ++corner)
            lines.Add(corners[ring + corner], corners[ring + (corner + 1) % 4], colour);
    for (int corner = 0; corner < 4; ++corner)
        lines.Add(corners[corner], corners[corner + 4], colour);
}

void UtilityFunctions::DrawBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Color colour) {
    DrawBox(Box(origin, halfExtents, orientation), colour);
}

void UtilityFunctions::DrawBoxCastOnHit(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction,
                                        float hitDistance, Color colour) {
    DrawBox(CastCenterOnCollision(origin, direction, hitDistance), halfExtents, orientation, colour);
}

void UtilityFunctions::DrawBoxCastBox(Vec3 origin, Vec3 halfExtents, Quat orientation, Vec3 direction, float distance,
                                      Color colour) {
    const Box start(origin, halfExtents, orientation);
    const Box end(CastCenterOnCollision(origin, direction, distance), halfExtents, orientation);
    DebugLines& lines = World::Current().Get<DebugLines>();
    const auto from = start.Corners();
    const auto to = end.Corners();
    // Both boxes have the same orientation, so each line between matching corners runs along the
    // cast.
    for (size_t corner = 0; corner < from.size(); ++corner)
        lines.Add(from[corner], to[corner], colour);
    DrawBox(start, colour);
    DrawBox(end, colour);
}

bool UtilityFunctions::PointInBox(const Mat4& matrix, Vec3 size, Vec3 point) {
    // The inverse brings the point into the matrix's own space, where the box is centred on zero.
    // A scale in the matrix therefore scales the box as well.
    return StrictlyInside(Vec3(glm::inverse(matrix) * Vec4(point, 1)), size / 2.0f);
}

bool UtilityFunctions::PointInPlane(const Mat4& matrix, Vec2 size, Vec3 point) {
    const Vec3 local(glm::inverse(matrix) * Vec4(point, 1));
    // The second part of size runs along local z. The local height is ignored, so a point far
    // above the plane still counts.
    return std::abs(local.x) < size.x / 2 && std::abs(local.z) < size.y / 2;
}

Vec3 UtilityFunctions::ClampPointInBox(const Transform& transform, Vec3 size, Vec3 point) {
    const Vec3 half = size / 2.0f;
    // Clamping happens in local space, so the box turns and scales with the transform.
    return transform.PointToWorld(glm::clamp(transform.PointToLocal(point), -half, half));
}

Vec3 UtilityFunctions::ClampPointInPlane(const Transform& transform, Vec2 size, Vec3 point) {
    Vec3 local = transform.PointToLocal(point);
    local.x = Clamp(local.x, -size.x / 2, size.x / 2);
    // Local y is left alone, so the point keeps its height over the plane.
    local.z = Clamp(local.z, -size.y / 2, size.y / 2);
    return transform.PointToWorld(local);
}

Vec3 UtilityFunctions::RotatePointAroundPivot(Vec3 point, Vec3 pivot, Quat rotation) {
    return pivot + rotation * (point - pivot);
}

Ref<Transform> UtilityFunctions::GetClosest(std::span<const Ref<Transform>> transforms, Vec3 reference) {
    Ref<Transform> closest;
    float distance = 0;
    GetClosest(transforms, reference, closest, distance);
    return closest;
}

// The distance given back is squared, which spares a root for each candidate. With no transform
// present, closest is null and distance 0.
void UtilityFunctions::GetClosest(std::span<const Ref<Transform>> transforms, Vec3 reference, Ref<Transform>& closest,
                                  float& distance) {
    closest = nullptr;
    distance = 0;
    for (const Ref<Transform>& each : transforms) {
        if (!each)
            continue;
        const float squared = SquaredLength(each->Position() - reference);
        // Since distance starts at 0, the test for a missing closest is what lets the first
        // present transform in. On a tie the earlier one stays.
        if (!closest || squared < distance) {
            closest = each;
            distance = squared;
        }
    }
}

Vec3 UtilityFunctions::GetClosest(std::span<const Vec3> points, Vec3 reference) {
    // The first point is the first choice, so that a point at the origin is a choice like any other.
    if (points.empty())
        return Vec3(0);
    Vec3 closest = points.front();
    float best = SquaredLength(closest - reference);
    for (const Vec3& point : points.subspan(1))
        if (const float squared = SquaredLength(point - reference); squared < best) {
            closest = point;
            best = squared;
        }
    return closest;
}

std::string UtilityFunctions::ConvertToMoney(int money) {
    const std::string digits = std::to_string(money);
    const size_t first = money < 0 ? 1 : 0;
    // The sign is copied first and left out of the grouping, so -123456 becomes -123,456 and not
    // -,123,456.
    std::string grouped = digits.substr(0, first);
    for (size_t index = first; index < digits.size(); ++index) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: in 1234567 that happens with six and with three left, giving 1,234,567.
        if (index > first && (digits.size() - index) % 3 == 0)
            grouped += ',';
        grouped += digits[index];
    }
    return grouped;
}

std::string UtilityFunctions::FormatToTime(float seconds) {
    seconds = std::max(seconds, 0.0f);
    const int minutes = Whole(seconds / 60);
    const int wholeSeconds = Whole(seconds - 60.0f * static_cast<float>(minutes));
    // The last group counts sixtieths of a second, not hundredths: 75.5 seconds gives 01:15:30.
    const int sixtieths = Part(seconds, 60);
    return fmt::format("{}:{}:{}", Padded(minutes, 2), Padded(wholeSeconds, 2), Padded(sixtieths, 2));
}

std::string UtilityFunctions::FormatToTime(float t, TimeFormat format) {
    const int whole = Whole(t);
    const std::string seconds = Padded(whole % 60, 2);
    // These are total minutes, unlike minutesOfHour, which starts again each hour. For 3725.5
    // seconds MMSS gives 62:05, while HHMMSS gives 01:02:05.
    const std::string minutes = Padded(Whole(t / 60), 2);
    const std::string hours = Padded(Whole(t / 3600), 2);
    const std::string minutesOfHour = Padded(Whole(std::fmod(t, 3600.0f) / 60), 2);
    const std::string hhmmss = hours + ":" + minutesOfHour + ":" + seconds;
    switch (format) {
    case TimeFormat::SSMs: return seconds + ":" + Padded(Part(t, 10), 1);
    case TimeFormat::SSMsMs: return seconds + ":" + Padded(Part(t, 100), 2);
    case TimeFormat::SSMsMsMs: return seconds + ":" + Padded(Part(t, 1000), 3);
    case TimeFormat::MMSS: return minutes + ":" + seconds;
    case TimeFormat::MMSSMs: return minutes + ":" + seconds + ":" + Padded(Part(t, 10), 1);
    case TimeFormat::MMSSMsMs: return minutes + ":" + seconds + ":" + Padded(Part(t, 100), 2);
    case TimeFormat::HHMM: return hours + ":" + minutesOfHour;
    case TimeFormat::HHMMSS: return hhmmss;
    case TimeFormat::HHMMSSMs: return hhmmss + ":" + Padded(Part(t, 10), 1);
    case TimeFormat::HHMMSSMsMs: return hhmmss + ":" + Padded(Part(t, 100), 2);
    case TimeFormat::None: break;
    }
    // Reached for None and for a value outside the enumeration.
    return "error";
}

std::string UtilityFunctions::AddSpacesBeforeCapitals(std::string_view value) {
    std::string spaced;
    for (size_t index = 0; index < value.size(); ++index) {
        // The cast is needed because isupper is undefined for negative characters. Every capital
        // after the first character gets a space, so MachineGun becomes Machine Gun but USA
        // becomes U S A.
        if (index > 0 && std::isupper(static_cast<unsigned char>(value[index])))
            spaced += ' ';
        spaced += value[index];
    }
    return spaced;
}

std::string UtilityFunctions::ToHexadecimal(Color colour) {
    // Alpha is left out.
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(colour.r), ToByte(colour.g), ToByte(colour.b));
}

std::uint8_t UtilityFunctions::ToByte(float value) {
    // The fraction is cut off, not rounded, so 0.5 gives 127. The clamp keeps the conversion
    // within a byte.
    return static_cast<std::uint8_t>(Clamp01(value) * 255.0f);
}

void UtilityFunctions::SetSaveActive(Ref<SceneObject> object, bool value) {
    if (object)
        object->SetActive(value);
}

void UtilityFunctions::ResetTransform(Transform& transform) {
    transform.SetPose(Vec3(0), Quat());
    transform.SetLocalScale(Vec3(1));
}

void UtilityFunctions::ResetLocalTransform(Transform& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Quat());
    transform.SetLocalScale(Vec3(1));
}

void UtilityFunctions::ResetLocalRectTransform(engine::Box& rectangle) {
    Transform& transform = rectangle.GetTransform();
    transform.SetLocalScale(Vec3(1));
    transform.SetLocalRotation(Quat());
    transform.SetLocalPosition(Vec3(1));
    rectangle.SetOwnSize(Vec2(0));
    rectangle.SetOffset(Vec2(0));
}

void UtilityFunctions::SetLayerRecursively(SceneObject& object, int layer, int ignoreLayer) {
    // The object itself changes layer before ignoreLayer is looked at, so that exception can only
    // spare objects below it.
    object.SetLayer(layer);
    std::vector<Ref<SceneObject>> branch;
    // The active objects are gathered first and changed afterwards, so no layer changes during the
    // walk.
    object.Visit(Search::ActiveOnly, [&](SceneObject& each) { return branch.emplace_back(each), true; });
    // An ignoreLayer of 0 or less turns the exception off, which means that layer 0 cannot be
    // spared.
    for (const Ref<SceneObject>& each : branch)
        if (ignoreLayer <= 0 || each->Layer() != ignoreLayer)
            each->SetLayer(layer);
}

Component& UtilityFunctions::CopyComponent(const Component& source, SceneObject& destination) {
    const TypeInfo* type = source.GetTypeInfo();
    if (!type)
        throw std::invalid_argument(source.LogName() + " was not made through its description");
    // An existing component of the same type is overwritten rather than joined by a second one;
    // among several, the last is taken.
    Component* copy = nullptr;
    for (const auto& component : destination.Components())
        if (component->GetTypeInfo() == type)
            copy = component.get();
    if (!copy)
        copy = &destination.Add(*type);
    // Only described fields are copied, and the copy keeps its own name.
    const Object& from = source;
    Object& to = *copy;
    // The switch goes through its setter, so that the copy starts or stops as it should.
    for (const FieldInfo& field : type->fields)
        if (field.name != "name" && field.name != "Enabled")
            field.type->assign(field.In(&to), field.In(&from));
    // Comes after the fields, so that the copy is switched on with its values already in place.
    copy->SetEnabled(source.IsEnabled());
    return *copy;
}

UtilityFunctions::CombinedMesh UtilityFunctions::CombineMesh(std::span<const Ref<Mesh>> meshes,
                                                             std::span<const Ref<Texture>> mainTextures,
                                                             std::span<const Ref<Texture>> maskTextures,
                                                             std::span<const Mat4> placements, int atlasSize) {
    if (mainTextures.size() != meshes.size() || maskTextures.size() != meshes.size() ||
        placements.size() != meshes.size())
        throw std::invalid_argument("CombineMesh needs a picture, a mask and a placement for each mesh");
    TextureAtlas main = TextureAtlas::Pack(mainTextures, atlasSize);
    TextureAtlas mask = TextureAtlas::Pack(maskTextures, atlasSize);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (size_t index = 0; index < meshes.size(); ++index) {
        Mesh& source = *meshes[index];
        // Only the places in the main atlas move the texture coordinates. The masks must therefore
        // pack into the same layout, as they do when each has the size of its picture.
        const Rect& place = main.places[index];
        std::vector<Vertex> moved = source.Vertices();
        // Maps a coordinate from the whole picture to its part of the atlas: 0.5 in a place that
        // starts at 0.5 with a size of 0.25 becomes 0.625. Coordinates outside 0..1 would reach
        // into neighbouring pictures.
        for (Vertex& vertex : moved)
            vertex.uv = vertex.uv * place.size + place.min;
        // The source mesh itself takes on the atlas coordinates. The placement below goes into the
        // combined copy only.
        source.SetVertices(moved);

        const Mat4& placement = placements[index];
        // The inverse transpose keeps normals at right angles to their surface even when the
        // placement scales unevenly.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
        // Each mesh counts its indices from zero, so they are shifted by the vertices already
        // gathered: after a mesh of 24, index 0 becomes 24.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (Vertex vertex : moved) {
            vertex.position = Vec3(placement * Vec4(vertex.position, 1));
            vertex.normal = Normalized(turn * vertex.normal);
            vertices.push_back(vertex);
        }
        for (const std::uint32_t each : source.Indices())
            indices.push_back(first + each);
    }
    auto combined = std::make_unique<Mesh>(std::move(vertices), std::move(indices));
    combined->SetPath("Combined Mesh");
    return {std::move(combined), std::move(main.picture), std::move(mask.picture)};
}

int UtilityFunctions::TwoToThePowerOf(int value) {
    if (value < 2)
        return 1;
    // The exponent is one less than the value: 2 gives 2 and 5 gives 16. From 32 on the result
    // would not fit into an int, so the largest int stands in.
    return value - 1 >= 31 ? INT_MAX : 1 << (value - 1);
}

Ref<SceneObject> UtilityFunctions::FindNamedTemplate(Library& library, std::string_view path, std::string_view name) {
    // The closing slash keeps a path of ui/shop from matching ui/shopping/item. An empty path
    // stays empty and so admits every entry.
    const std::string prefix = path.empty() || path.ends_with('/') ? std::string(path) : std::string(path) + '/';
    // The name may be a full path or just its last part; for an entry without a slash, rfind gives
    // npos and adding 1 wraps to 0, so the whole entry is compared. The first match in the
    // library's order wins.
    for (const std::string& each : library.EntryPaths("templates"))
        if ((each == path || each.starts_with(prefix)) &&
            (each == name || std::string_view(each).substr(each.rfind('/') + 1) == name))
            return library.FindTemplate(each);
    return nullptr;
}

void UtilityFunctions::CheckIndex(int index, size_t size) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. A
    // size of 0 refuses every index.
    if (index < 0 || static_cast<size_t>(index) >= size)
        throw std::out_of_range(fmt::format("index {} is outside an array of {}", index, size));
}

}
