#pragma once

#include "engine/content/Library.h"
#include "engine/math/Color.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {
class Box;
}

namespace Taldorin::Utility {

/// How FormatToTime lays out a time: S seconds, M minutes, H hours and Ms tenths, hundredths or thousandths.
enum class TimeFormat { None, SSMs, SSMsMs, SSMsMsMs, MMSS, MMSSMs, MMSSMsMs, HHMM, HHMMSS, HHMMSSMs, HHMMSSMsMs };

/// Small routines that the game shares: points against boxes, nearest searches, texts of money and time, resets of
/// transforms, layers over a hierarchy, copying components, loading content by path, and edits of arrays.
class UtilityFunctions {
public:
    /// A box turned about its origin, by its corners, for drawing.
    struct Box {
        engine::Vec3 localFrontTopLeft;
        engine::Vec3 localFrontTopRight;
        engine::Vec3 localFrontBottomLeft;
        engine::Vec3 localFrontBottomRight;
        engine::Vec3 origin;

        Box(engine::Vec3 origin, engine::Vec3 halfExtents);
        Box(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation);

        engine::Vec3 localBackTopLeft() const { return -localFrontBottomRight; }
        engine::Vec3 localBackTopRight() const { return -localFrontBottomLeft; }
        engine::Vec3 localBackBottomLeft() const { return -localFrontTopRight; }
        engine::Vec3 localBackBottomRight() const { return -localFrontTopLeft; }

        engine::Vec3 frontTopLeft() const { return localFrontTopLeft + origin; }
        engine::Vec3 frontTopRight() const { return localFrontTopRight + origin; }
        engine::Vec3 frontBottomLeft() const { return localFrontBottomLeft + origin; }
        engine::Vec3 frontBottomRight() const { return localFrontBottomRight + origin; }
        engine::Vec3 backTopLeft() const { return localBackTopLeft() + origin; }
        engine::Vec3 backTopRight() const { return localBackTopRight() + origin; }
        engine::Vec3 backBottomLeft() const { return localBackBottomLeft() + origin; }
        engine::Vec3 backBottomRight() const { return localBackBottomRight() + origin; }

        /// Turns the corners about the origin.
        void Rotate(engine::Quat orientation);

        /// All eight, the front four first, each back corner at the index of the front one that it faces.
        std::array<engine::Vec3, 8> Corners() const {
            return {frontTopLeft(), frontTopRight(), frontBottomRight(), frontBottomLeft(),
                    backTopLeft(),  backTopRight(),  backBottomRight(),  backBottomLeft()};
        }
    };

    UtilityFunctions() = delete;

    // Points against boxes and planes. A point on a face is outside.

    /// The box is centred on the matrix's origin and `size` across in its space.
    static bool PointInBox(const engine::Mat4& matrix, engine::Vec3 size, engine::Vec3 point);

    /// The same for a flat box on the matrix's x and z; the point's height does not count.
    static bool PointInPlane(const engine::Mat4& matrix, engine::Vec2 size, engine::Vec3 point);
    static bool InRange(float point, float min, float max) { return min < point && point < max; }
    static engine::Vec3 ClampPointInBox(const engine::Transform& transform, engine::Vec3 size, engine::Vec3 point);
    static engine::Vec3 ClampPointInPlane(const engine::Transform& transform, engine::Vec2 size, engine::Vec3 point);
    static engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Quat rotation);

    /// Where a box cast along the direction was when it hit, at that distance.
    static engine::Vec3 CastCenterOnCollision(engine::Vec3 origin, engine::Vec3 direction, float hitDistance) {
        return origin + engine::Normalized(direction) * hitDistance;
    }

    /// How hard a contact struck: its impulse over one physics step, in units of 750 newtons.
    static float AppliedForce(const engine::Contact& contact);

    // Debug drawing, through the engine's developer lines, which show only when switched on.

    /// The twelve edges: the front four, the back four, then those that join them.
    static void DrawBox(const Box& box, engine::Color colour);
    static void DrawBox(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation, engine::Color colour);

    /// The box where a cast along the direction hit, at that distance.
    static void DrawBoxCastOnHit(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation,
                                 engine::Vec3 direction, float hitDistance, engine::Color colour);

    /// The box at the start and at the end of a cast, with its corners joined.
    static void DrawBoxCastBox(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation,
                               engine::Vec3 direction, float distance, engine::Color colour);

    // Nearest searches. On a tie the earlier one stays.

    /// Absent for an empty list; absent entries are passed over.
    static engine::Ref<engine::Transform> GetClosest(std::span<const engine::Ref<engine::Transform>> transforms,
                                                     engine::Vec3 reference);

    /// The same, with the squared distance of the nearest, which is 0 when there is none.
    static void GetClosest(std::span<const engine::Ref<engine::Transform>> transforms, engine::Vec3 reference,
                           engine::Ref<engine::Transform>& closest, float& distance);

    /// The zero vector for an empty list.
    static engine::Vec3 GetClosest(std::span<const engine::Vec3> points, engine::Vec3 reference);

    // Texts, the same in every locale.

    /// Thousands separated by commas: 1,234,567.
    static std::string ConvertToMoney(int money);

    /// Minutes, seconds and sixtieths of a second: 61.5 gives 01:01:30. Negative times count as 0.
    static std::string FormatToTime(float seconds);

    /// "error" for TimeFormat::None and for values that are none of its members.
    static std::string FormatToTime(float seconds, TimeFormat format);

    /// HardCurrency gives Hard Currency.
    static std::string AddSpacesBeforeCapitals(std::string_view value);

    /// "#RRGGBB"; the alpha is left out.
    static std::string ToHexadecimal(engine::Color colour);

    /// The value clamped to 0..1, times 255, truncated.
    static std::uint8_t ToByte(float value);

    // Scene objects

    /// Does nothing when the object is absent.
    static void SetSaveActive(engine::Ref<engine::SceneObject> object, bool value);

    /// The world position zero, no turn, and the local scale one.
    static void ResetTransform(engine::Transform& transform);
    static void ResetLocalTransform(engine::Transform& transform);

    /// No turn, scale one, no extra size and no offset; the box ends one unit in front of its parent.
    static void ResetLocalRectTransform(engine::Box& rectangle);

    /// Puts the object and each active object below it on the layer, except, when `ignoreLayer` is above 0, those
    /// already on that one. Inactive descendants keep theirs.
    static void SetLayerRecursively(engine::SceneObject& object, int layer, int ignoreLayer = -1);

    /// Gives the destination a component of the source's exact type, unless it has one, and copies every described
    /// field into it but the name.
    static engine::Component& CopyComponent(const engine::Component& source, engine::SceneObject& destination);

    template <class T>
    static T& CopyComponent(const T& source, engine::SceneObject& destination) {
        return static_cast<T&>(CopyComponent(static_cast<const engine::Component&>(source), destination));
    }

    /// With no name, the template or asset at the path. With a name, the first of that kind under the path whose
    /// name, or whole path, is the name. Absent when there is none.
    template <class T>
    static engine::Ref<T> GetAsset(std::string_view path, std::string_view name = {}) {
        engine::Library& library = engine::World::Current().GetLibrary();
        if constexpr (std::same_as<T, engine::SceneObject>) {
            return name.empty() ? library.FindTemplate(path) : FindNamedTemplate(library, path, name);
        } else {
            if (name.empty())
                return library.FindAsset<T>(path);
            if (const engine::Ref<T> itself = library.FindAsset<T>(path); itself && IsNamed(*itself, name))
                return itself;
            for (const engine::Ref<T>& each : library.AssetsUnder<T>(path))
                if (IsNamed(*each, name))
                    return each;
            return nullptr;
        }
    }

    /// What CombineMesh makes.
    struct CombinedMesh {
        std::unique_ptr<engine::Mesh> mesh;
        std::unique_ptr<engine::Texture> mainAtlas;
        std::unique_ptr<engine::Texture> maskAtlas;
    };

    /// Puts meshes, each at its placement, into one mesh named "Combined Mesh" that draws from two atlases of the
    /// main and the mask pictures, which are expected in the same order and sizes. The texture coordinates of each
    /// source mesh are changed to point into the atlas. Throws when the lists differ in length.
    static CombinedMesh CombineMesh(std::span<const engine::Ref<engine::Mesh>> meshes,
                                    std::span<const engine::Ref<engine::Texture>> mainTextures,
                                    std::span<const engine::Ref<engine::Texture>> maskTextures,
                                    std::span<const engine::Mat4> placements, int atlasSize);

    // Arrays. The edits give a new array and leave the given one alone.

    template <class T>
    static bool Contains(std::span<const T> array, const T& item) {
        return GetIndex(array, item) >= 0;
    }

    /// -1 when the item is not there.
    template <class T>
    static int GetIndex(std::span<const T> array, const T& item) {
        const auto found = std::ranges::find(array, item);
        return found != array.end() ? static_cast<int>(found - array.begin()) : -1;
    }

    template <class T>
    static std::vector<T> Add(std::span<const T> array, const T& item) {
        std::vector<T> result(array.begin(), array.end());
        result.push_back(item);
        return result;
    }

    /// Without the item's first occurrence.
    template <class T>
    static std::vector<T> Remove(std::span<const T> array, const T& item) {
        std::vector<T> result(array.begin(), array.end());
        if (const auto found = std::ranges::find(result, item); found != result.end())
            result.erase(found);
        return result;
    }

    /// Throws std::out_of_range for an index outside the array.
    template <class T>
    static std::vector<T> RemoveAt(std::span<const T> array, int index) {
        CheckIndex(index, array.size());
        std::vector<T> result(array.begin(), array.end());
        result.erase(result.begin() + index);
        return result;
    }

    // Numbers

    /// 2 to the power of one less than the value, and 1 below 2: 3 gives 4. Large values give the largest int.
    static int TwoToThePowerOf(int value);

private:
    static bool IsNamed(const engine::Asset& asset, std::string_view name) {
        return asset.Name() == name || asset.Path() == name;
    }

    static engine::Ref<engine::SceneObject> FindNamedTemplate(engine::Library& library, std::string_view path,
                                                              std::string_view name);
    static void CheckIndex(int index, size_t size);
};

}
