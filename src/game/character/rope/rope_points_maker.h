#pragma once

#include <vector>

#include "engine/math/vector.h"

namespace RopeNamespace {

/// A point of the rope, in cylindrical coordinates about its axis, z.
struct CPoint {
    float r = 0.f;
    float phi = 0.f;  ///< radians
    float z = 0.f;

    CPoint decreaseR(float progress) const { return {r * (1.f - progress), phi, z}; }
    engine::Vec3 ToVector3() const { return {r * std::cos(phi), r * std::sin(phi), z}; }
};

/// Shapes a rope that has just been shot: a spiral that narrows away from the hand, and a straight tail beyond it.
class RopePointsMaker {
public:
    /// From one point to the next the spiral turns by `turn` radians and advances by `advance` metres. At its longest,
    /// `longest` metres, it starts with the radius `widest`.
    RopePointsMaker(float turn, float widest, float longest, float advance)
        : phiSpeed(turn), maxR(widest), maxL(longest), dz(advance) {}

    /// Both results are good until the next call.
    const std::vector<engine::Vec3>& CreateCurve(float distance);
    /// The last curve, drawn towards its axis: at 1 it is straight.
    const std::vector<engine::Vec3>& straighteningPoints(float progress);

private:
    float phiSpeed;
    float maxR;
    float maxL;
    float dz;
    float curR = 0.f, curPhi = 0.f, curZ = 0.f;  // the point being made
    std::vector<CPoint> curve;
    std::vector<engine::Vec3> points;
};

}  // namespace RopeNamespace
