#pragma once

#include "bake/models/Shapes.h"
#include "engine/math/Rotation.h"

namespace bake {

/// A position and a rotation.
struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;

    Pose operator*(const Pose& inner) const {
        return {position + rotation * inner.position, rotation * inner.rotation};
    }
    Pose Inverse() const { return {engine::Inverse(rotation) * -position, engine::Inverse(rotation)}; }
};

/// A named node of a model. Parents come before their children.
struct Joint {
    std::string name;
    std::optional<size_t> parent;

    /// In the model's space.
    Pose pose;
};

/// How a shape looks. An entry hands its style down to its parts.
struct Style {
    enum class Surface { Bare, Painted, Glowing, Track };

    Surface surface = Surface::Bare;
    engine::Vec3 color{0.8f};

    /// The colour at the top of the shape, where it differs.
    std::optional<engine::Vec3> topColor;

    /// How much the brightness differs from face to face.
    float variation = 0;
    std::optional<bool> isSmooth;
};

/// A shape in its place in the model.
struct Piece {
    Solid solid;
    Style style;
    size_t joint = 0;

    /// The joint whose mesh holds the piece: its own, or for a joint that never moves against the one above it, that
    /// one's.
    size_t meshJoint = 0;

    /// The faces that are drawn: those of the solid, less the ones left out or buried.
    std::vector<Face> visible;
};

/// A model's recipe worked out into joints and pieces, all in the model's space.
class Assembly {
public:
    Assembly(const engine::Node& recipe, Fineness fineness);

    const std::vector<Joint>& Joints() const { return joints; }
    const std::vector<Piece>& Pieces() const { return pieces; }

    /// Fails at the name's place when there is no such joint.
    size_t FindJoint(const engine::Node& name) const;

    engine::Bounds Bounds() const;

private:
    struct Context {
        engine::Mat4 matrix{1};
        Style style;
        std::optional<size_t> joint;
        std::optional<size_t> meshJoint;
    };

    void AddMirrored(const engine::Node& entry, const Context& context);
    void Add(const engine::Node& entry, Context context);
    size_t AddJoint(std::string name, const Context& context);
    void AddPiece(const engine::Node& entry, Shape shape, const Context& context);
    bool IsStill(const engine::Node& still) const;
    void RemoveBuriedFaces();

    Fineness fineness;
    std::vector<Joint> joints;
    std::vector<Piece> pieces;

    /// Holds the shapes that lie outside every named entry.
    std::optional<size_t> defaultJoint;
};

}
