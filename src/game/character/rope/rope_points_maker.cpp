#include "game/character/rope/rope_points_maker.h"

namespace RopeNamespace {

using namespace engine;

const std::vector<Vec3>& RopePointsMaker::CreateCurve(float distance) {
    const float taper = std::tan(maxR / maxL);
    const float length = std::min(distance, maxL);
    const int count = static_cast<int>(length / dz);

    curve.assign(1, CPoint{});
    for (int i = 1; i <= count; ++i) {
        const auto along = static_cast<float>(i);
        curve.push_back({.r = taper * (length - along * dz), .phi = along * phiSpeed, .z = along * dz});
    }
    curve.push_back({.z = distance});
    return straighteningPoints(0.f);
}

const std::vector<Vec3>& RopePointsMaker::straighteningPoints(float progress) {
    points.clear();
    for (const CPoint& point : curve) points.push_back(point.decreaseR(progress).ToVector3());
    return points;
}

}  // namespace RopeNamespace
