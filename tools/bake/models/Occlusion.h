#pragma once

#include "bake/models/Assembly.h"

namespace bake {

/// Tells how much of the sky a point on a model sees, which gives its corners and undersides their soft shadows.
class Occlusion {
public:
    /// Only what lies within `reach` of a point shades it. With `hasGround` the plane y = 0 does so too.
    Occlusion(const Assembly& assembly, float reach, bool hasGround);

    /// In 0..1.
    float Openness(engine::Vec3 point, engine::Vec3 normal) const;

private:
    struct Triangle {
        engine::Vec3 corner;
        engine::Vec3 firstEdge;
        engine::Vec3 secondEdge;
    };

    struct Cluster {
        engine::Bounds bounds;
        std::vector<Triangle> triangles;
    };

    struct Hit {
        float distance = 0;
        bool isFromInside = false;
    };

    static void Trace(const Cluster& cluster, engine::Vec3 origin, engine::Vec3 direction, Hit& nearest);

    std::vector<Cluster> clusters;
    std::vector<engine::Vec3> directions;
    float reach = 0;
    bool hasGround = false;
};

}
