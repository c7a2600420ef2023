/*
 * Builds the spiral once per shot in cylindrical coordinates and derives the drawn points from it,
 * so straightening works from the untouched curve at each call.
 */
#include "game/character/rope/rope_points_maker.h"

namespace RopeNamespace {

using namespace engine;

const std::vector<Vec3>& RopePointsMaker::CreateCurve(float distance) {
    const float taper = std::tan(maxR / maxL);
    curR = curPhi = curZ = 0.f;
    const float length = std::min(distance, maxL);
    const int count = static_cast<int>(length / dz);

    curve.assign(1, CPoint{});
    for (int i = 0; i < count; ++i) {
        curZ += dz;
        curPhi += phiSpeed;
        curR = taper * (length - curZ);
        curve.push_back({.r = curR, .phi = curPhi, .z = curZ});
    }
    // At 25 metres with a longest spiral of 20, the radius has shrunk to about 0 by 20, and this
    // point adds a straight tail of 5 metres.
    curve.push_back({.z = distance});
    return straighteningPoints(0.f);
}

const std::vector<Vec3>& RopePointsMaker::straighteningPoints(float progress) {
    points.clear();
    for (const CPoint& point : curve) points.push_back(point.decreaseR(progress).ToVector3());
    return points;
}

}  // namespace RopeNamespace
