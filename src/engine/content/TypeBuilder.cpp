/*
 * Describes the maths types, so that content can fill them field by field or, for most of them,
 * through a shorter text or list form. MakeTypeInfo reaches these functions for types that are no
 * Object and have no Describe. The readers at the top handle the short forms and report mistakes
 * at the node they were given.
 */
#include "engine/content/TypeBuilder.h"

#include "engine/content/ContentReader.h"
#include "engine/math/Bounds.h"

namespace engine {

namespace {

/// `[x, y, z]`, or one number for all parts.
template <int N>
void ReadVector(Vec<N>& vector, const Node& node, ContentReader&) {
    // Checked first, because the loop below indexes the items up to N.
    if (node.IsList() && node.Items().size() != N)
        node.Fail(fmt::format("expected {} numbers", N));
    // For three parts, `[1, 2, 3]` is read item by item, while a lone `2` is read three times and
    // gives (2, 2, 2).
    for (int part = 0; part < N; ++part)
        vector[part] = (node.IsList() ? node.Items()[static_cast<size_t>(part)] : node).Float();
}

/// `[pitch, yaw, roll]`, or the yaw alone.
void ReadRotation(Quat& rotation, const Node& node, ContentReader& reader) {
    // The text `90` becomes the angles (0, 90, 0).
    rotation = FromEuler(node.IsText() ? Vec3(0, node.Float(), 0) : reader.Read<Vec3>(node));
}

/// `"#rrggbb"`, `"#rrggbbaa"`, a name from the palette, `name/0.5` for one with another alpha, or 3 or 4 numbers.
void ReadColor(Color& color, const Node& node, ContentReader& reader) {
    // Three numbers get alpha 1. A list of another length is read as a Vec4, which takes exactly
    // four.
    if (node.IsList())
        color =
            Color::FromVector(node.Items().size() == 3 ? Vec4(reader.Read<Vec3>(node), 1) : reader.Read<Vec4>(node));
    else
        color = reader.ReadColor(node);
}

void ReadCurve(Curve& curve, const Node& node, ContentReader& reader) {
    // The text `0.5` becomes a single key at time 0 with the value 0.5.
    curve.keys = node.IsText() ? std::vector{Vec2(0, node.Float())} : reader.Read<std::vector<Vec2>>(node);
    // Equal times pass, but times 0, 2, 1 fail.
    if (!std::ranges::is_sorted(curve.keys, {}, [](Vec2 key) { return key.x; }))
        node.Fail("a curve's keys must be in the order of their times");
}

}

void DescribeExternal(TypeBuilder<Vec2>& type) {
    type.Name("Vector2").Shorthand(ReadVector<2>).Field("x", &Vec2::x).Field("y", &Vec2::y);
}

void DescribeExternal(TypeBuilder<Vec3>& type) {
    type.Name("Vector3").Shorthand(ReadVector<3>).Field("x", &Vec3::x).Field("y", &Vec3::y).Field("z", &Vec3::z);
}

void DescribeExternal(TypeBuilder<Vec4>& type) {
    type.Name("Vector4").Shorthand(ReadVector<4>);
    type.Field("x", &Vec4::x).Field("y", &Vec4::y).Field("z", &Vec4::z).Field("w", &Vec4::w);
}

// The fields are the quaternion's own parts, whereas the shorthand takes angles.
void DescribeExternal(TypeBuilder<Quat>& type) {
    type.Name("Rotation").Shorthand(ReadRotation);
    type.Field("x", &Quat::x).Field("y", &Quat::y).Field("z", &Quat::z).Field("w", &Quat::w);
}

void DescribeExternal(TypeBuilder<Color>& type) {
    type.Shorthand(ReadColor).Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

void DescribeExternal(TypeBuilder<Curve>& type) {
    type.Shorthand(ReadCurve).Field("keys", &Curve::keys);
}

// There is no shorthand here, and the second field is a size, not the opposite corner.
void DescribeExternal(TypeBuilder<Rect>& type) {
    type.Field("min", &Rect::min).Field("size", &Rect::size);
}

void DescribeExternal(TypeBuilder<Bounds>& type) {
    type.Field("center", &Bounds::center).Field("extents", &Bounds::extents);
}

}
