/*
 * Flattens the tree of a recipe into joints and pieces that all lie in the model's space.
 * AddMirrored copies the context once per reflection, and Add applies an entry's placement and
 * style to its copy, adds its joint and shape and goes on into its parts. The context is handed
 * down by value, so siblings do not affect each other. Buried faces are removed last, when every
 * piece is in place.
 */
#include "bake/models/Assembly.h"

#include "bake/recipes/Values.h"
#include "engine/base/Text.h"

namespace bake {

using namespace engine;

namespace {

void CheckKeys(const Node& entry) {
    entry.AllowKeys({"name",      "still",    "parts", "at",      "turn",      "scale",   "mirror", "detail",
                     "distant",   "color",    "paint", "glow",    "top",       "vary",    "smooth", "omit",
                     "box",       "cylinder", "lathe", "loft",    "sphere",    "profile", "rod",    "blob",
                     "plate",     "track",    "axis",  "sides",   "taper",     "shear",   "bevel",  "width",
                     "thickness", "radius",   "half",  "outline", "divisions", "seed",    "jitter"});
}

// A later surface key wins, so an entry with both `color` and `glow` glows. Each of the four drops
// the inherited top colour. `color` and `paint` keep the inherited variation and smoothness, while
// `glow` and `track` reset them.
Style Restyled(Style style, const Node& entry) {
    if (entry["color"])
        style = {Style::Surface::Bare, Rgb(entry["color"]), {}, style.variation, style.isSmooth};
    if (entry["paint"])
        style = {Style::Surface::Painted, Vec3(Number(entry["paint"])), {}, style.variation, style.isSmooth};
    if (entry["glow"])
        style = {Style::Surface::Glowing, Rgb(entry["glow"])};
    if (entry["track"])
        style = {Style::Surface::Track, Vec3(1)};
    if (entry["top"])
        style.topColor = Rgb(entry["top"]);
    if (entry["smooth"])
        style.isSmooth = entry["smooth"].Bool();
    style.variation = Number(entry["vary"], style.variation);
    return style;
}

Mat4 Placement(const Node& entry) {
    const Node turn = entry["turn"];
    // A single number turns about the up axis, and three numbers are Euler angles.
    return ComposeMatrix(Numbers<3>(entry["at"]), FromEuler(turn.IsText() ? Axis::Up * Number(turn) : Numbers<3>(turn)),
                         Numbers<3>(entry["scale"], Vec3(1)));
}

std::vector<Face> WithoutOmitted(std::vector<Face> faces, const Node& omitted) {
    constexpr float Facing = 0.9f;
    for (const Node& side : omitted.OneOrMany()) {
        // Half the choice is the axis and an odd choice is its negative side: "bottom" is 3, which
        // gives axis 1 (y) and sign -1. With a limit of 0.9, faces that look within about 26
        // degrees of that direction go.
        const size_t choice = Choice(side, {"right", "left", "top", "bottom", "front", "back"});
        const float sign = choice % 2 ? -1 : 1;
        std::erase_if(faces,
                      [&](const Face& face) { return face.Normal()[static_cast<int>(choice / 2)] * sign > Facing; });
    }
    return faces;
}

}

bool Assembly::IsStill(const Node& still) const {
    // A part that turns on its own axle, such as a wheel, may stand still where it is too far away for its turning
    // to show.
    return still.IsText() && still.Text() == "coarse" ? fineness == Fineness::Coarse : Flag(still);
}

Assembly::Assembly(const Node& recipe, Fineness fineness) : fineness(fineness) {
    AddMirrored(recipe, {});
    RemoveBuriedFaces();
}

size_t Assembly::FindJoint(const Node& name) const {
    const auto found = std::ranges::find(joints, name.Text(), &Joint::name);
    if (found == joints.end())
        name.Fail(fmt::format("the model has no node '{}'", name.Text()));
    return static_cast<size_t>(found - joints.begin());
}

Bounds Assembly::Bounds() const {
    // Starts from the first piece, so that a default box is not merged into the bounds of a model
    // that has pieces.
    engine::Bounds bounds = pieces.empty() ? engine::Bounds() : pieces[0].solid.Bounds();
    for (const Piece& piece : pieces)
        bounds = bounds.Merged(piece.solid.Bounds());
    return bounds;
}

void Assembly::AddMirrored(const Node& entry, const Context& context) {
    CheckKeys(entry);
    std::vector<Context> copies{context};
    for (const Node& axis : entry["mirror"].OneOrMany()) {
        const auto column = static_cast<int>(Choice(axis, {"x", "y", "z"}));
        // The count is taken before the loop, so copies made for this axis are not mirrored along
        // it again. Two axes give four copies.
        for (size_t index = 0, count = copies.size(); index < count; ++index) {
            copies.push_back(copies[index]);
            // Negating a column mirrors in the space of the enclosing entry, before the entry's
            // own placement, so its `at` is mirrored too.
            copies.back().matrix[column] *= -1;
        }
    }
    for (const Context& copy : copies)
        Add(entry, copy);
}

void Assembly::Add(const Node& entry, Context context) {
    context.matrix *= Placement(entry);
    context.style = Restyled(context.style, entry);
    if (entry["name"]) {
        context.joint = AddJoint(entry["name"].Text(), context);
        // The joint of a still entry exists all the same, but its shapes go into the mesh of the
        // joint above.
        if (!IsStill(entry["still"]))
            context.meshJoint = context.joint;
    }

    // Whatever this entry and its parts add lies behind this count, so cutting back to it removes
    // just that.
    const size_t piecesBefore = pieces.size();
    if (std::optional<Shape> shape = BuildShape(entry, fineness))
        AddPiece(entry, std::move(*shape), context);
    for (const Node& part : entry["parts"].Items())
        AddMirrored(part, context);

    // Only the shapes go, so that both finenesses have the same joints.
    if (Flag(entry[fineness == Fineness::Coarse ? "detail" : "distant"]))
        pieces.resize(piecesBefore);
}

size_t Assembly::AddJoint(std::string name, const Context& context) {
    // A negative determinant means an odd number of reflections, so the copy of "RightThigh"
    // becomes "LeftThigh".
    if (glm::determinant(context.matrix) < 0)
        name = ReplaceAll(name, "Right", "Left");
    // The pose takes only the position and two directions from the matrix. Scale and mirroring
    // stay in the faces of the pieces.
    const Mat4& matrix = context.matrix;
    joints.push_back(
        {std::move(name), context.joint, {Vec3(matrix[3]), LookRotation(Vec3(matrix[2]), Vec3(matrix[1]))}});
    return joints.size() - 1;
}

void Assembly::AddPiece(const Node& entry, Shape shape, const Context& context) {
    // Made at the first need and then shared, so a model whose shapes all lie in moving named
    // entries has no such joint.
    if ((!context.joint || !context.meshJoint) && !defaultJoint)
        defaultJoint = AddJoint("Hull", {});
    // Sides are left out before the transform, as they are named along the shape's own axes. The
    // solid itself stays whole, because the burying test asks what lies inside it.
    Solid visible{WithoutOmitted(shape.solid.faces, entry["omit"])};
    visible.Transform(context.matrix);
    shape.solid.Transform(context.matrix);

    Style style = context.style;
    // From here on the smoothness has a value, which the mesher reads without checking.
    style.isSmooth = style.isSmooth.value_or(shape.isRound);
    const size_t joint = context.joint ? *context.joint : *defaultJoint;
    // A track's belt keeps a mesh of its own, as each side's picture scrolls at its own speed.
    const size_t meshJoint = style.surface == Style::Surface::Track ? joint : context.meshJoint.value_or(*defaultJoint);
    pieces.push_back({std::move(shape.solid), style, joint, meshJoint, visible.faces});
}

void Assembly::RemoveBuriedFaces() {
    // A face that lies flush with another solid's surface, looking the same way, is not buried.
    constexpr float Lift = 0.004f;
    // Covers must be convex: only then does a face lie wholly inside when its corners do. Only
    // pieces of the same joint cover each other, since other joints may move apart. The test uses
    // whole solids, not visible faces, so the order of the covers does not matter.
    for (const Piece& cover : pieces) {
        if (!cover.solid.IsConvex())
            continue;
        const engine::Bounds bounds = cover.solid.Bounds();
        const auto isBuried = [&](const Face& face) {
            return bounds.Contains(face.corners[0]) && cover.solid.Contains(face.Center() + face.Normal() * Lift) &&
                   std::ranges::all_of(face.corners, [&](Vec3 corner) { return cover.solid.Contains(corner); });
        };
        for (Piece& piece : pieces)
            if (&piece != &cover && piece.joint == cover.joint)
                std::erase_if(piece.visible, isBuried);
    }
}

}
