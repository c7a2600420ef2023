#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
struct MeshData;
class Wheel;
}  // namespace engine

namespace game {

/// All the tyre marks of a scene, as one mesh on its object. The oldest make way for new ones.
class Skidmarks final : public engine::Component {
public:
    static constexpr int kNoMark = -1;

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;

    /// Continues the trail that ended in the mark `lastIndex`, and returns the new mark's number.
    int AddSkidMark(engine::Vec3 pos, engine::Vec3 normal, float intensity, int lastIndex);

private:
    struct markSection {
        engine::Vec3 pos, normal;
        /// Across the trail, and 1.
        engine::Vec4 tangent{0.f};
        engine::Vec3 posl, posr;
        float intensity = 0.f;
        int lastIndex = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    /// Gives the wheels that are there by then their `WheelSkidmarks`, the first time.
    void OnLateFrame() override;

    markSection& Section(int mark) { return skidmarks[static_cast<std::size_t>(mark % maxMarks)]; }
    void Triangulate(engine::MeshData& mesh);

    std::vector<markSection> skidmarks;
    int numMarks = 0;  // ever
    bool updated = false;
    bool skidmake = false;
};

/// Beside a wheel: leaves a mark in each step in which it slides sideways.
class WheelSkidmarks final : public engine::Component {
public:
    float startSlipValue = 0.4f;

private:
    void OnStart() override;
    void OnStep() override;

    engine::Ref<engine::Object> skidCaller;  // the vehicle
    engine::Ref<Skidmarks> skidmarks;
    int lastSkidmark = Skidmarks::kNoMark;
    engine::Ref<engine::Wheel> wheel_col;
};

}  // namespace game
