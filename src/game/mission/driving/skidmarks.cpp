/*
 * Draws tyre marks as strips of quads in one mesh. WheelSkidmarks checks its wheel's sideways slip
 * each step and passes the last mark's number back to AddSkidMark, which links the new mark to it.
 * Marks live in a ring buffer, and OnLateFrame rebuilds the mesh only if a mark was added since.
 */
#include "game/mission/driving/skidmarks.h"

#include <span>

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace game {

using namespace engine;

void Skidmarks::OnCreate() {
    skidmarks.resize(static_cast<std::size_t>(maxMarks));
    if (MeshRenderer& renderer = *Self().Get<MeshRenderer>(); !renderer.mesh) renderer.mesh = MakeMesh();
}

void Skidmarks::OnStart() {
    // The vertices are world positions, so an offset of this object would shift every mark.
    if (Self().Position() != kZero) Self().SetPosition(kZero);
}

// A negative intensity adds nothing and returns kNoMark, which ends the trail.
int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.f);
    if (intensity < 0.f) return kNoMark;
    markSection& mark = Section(numMarks);
    mark.pos = pos + normal * groundOffset;
    mark.normal = normal;
    mark.intensity = intensity;
    mark.lastIndex = lastIndex;
    if (lastIndex != kNoMark) {
        markSection& last = Section(lastIndex);
        const Vec3 dir = Normalized(Cross(mark.pos - last.pos, normal));
        mark.posl = mark.pos + dir * markWidth * 0.5f;
        mark.posr = mark.pos - dir * markWidth * 0.5f;
        mark.tangent = Vec4{dir, 1.f};
        // A trail's first segment has no length.
        if (last.lastIndex == kNoMark) {
            last.tangent = mark.tangent;
            last.posl = mark.pos + dir * markWidth * 0.5f;
            last.posr = mark.pos - dir * markWidth * 0.5f;
        }
    }
    updated = true;
    // The number keeps counting past maxMarks, and Section wraps it to a slot.
    return numMarks++;
}

void Skidmarks::OnLateFrame() {
    // Runs once, so wheels added later get no marks.
    if (!std::exchange(skidmake, true)) {
        for (const Ref<engine::Wheel>& wheel : FindComponents<engine::Wheel>()) wheel->Self().Add<WheelSkidmarks>();
    }
    if (std::exchange(updated, false))
        Self().Get<MeshRenderer>()->mesh->Rebuild([this](MeshData& mesh) { Triangulate(mesh); });
}

void Skidmarks::Triangulate(MeshData& mesh) {
    const auto addEdge = [&](const markSection& mark, float v) {
        const PackedColor color = Pack(kBlack.WithAlpha(mark.intensity));
        mesh.vertices.push_back({mark.posl, mark.normal, {0.f, v}, color});
        mesh.vertices.push_back({mark.posr, mark.normal, {1.f, v}, color});
        mesh.tangents.insert(mesh.tangents.end(), 2, mark.tangent);
    };
    for (const markSection& mark : std::span(skidmarks).first(static_cast<std::size_t>(std::min(numMarks, maxMarks)))) {
        // Skips trail starts and marks whose predecessor may be overwritten. After 1030 marks in
        // 1024 slots, 0 to 5 are gone, and links to 6 or lower are dropped.
        if (mark.lastIndex == kNoMark || mark.lastIndex <= numMarks - maxMarks) continue;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        addEdge(Section(mark.lastIndex), 0.f);
        addEdge(mark, 1.f);
        for (const std::uint32_t corner : {0u, 2u, 1u, 2u, 3u, 1u}) mesh.indices.push_back(first + corner);
    }
}

void WheelSkidmarks::OnStart() {
    skidCaller = Self().Root();
    wheel_col = Self().Get<engine::Wheel>();
    skidmarks = FindComponent<Skidmarks>();
    if (!skidmarks) log::Info("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::OnStep() {
    const std::optional<WheelHit>& ground = wheel_col->GroundHit();
    const float slip = ground ? std::abs(ground->sidewaysSlip) : 0.f;
    // Slip is 0 in the air, so with a threshold of 0 or more, `ground` is set past this point.
    if (!skidmarks || slip <= startSlipValue) {
        lastSkidmark = Skidmarks::kNoMark;
        return;
    }
    // Two steps of travel: 0.8 m at 20 m/s and 0.02 s.
    const Vec3 ahead = skidCaller->Get<Body>()->Velocity() * 2.f * time::Delta();
    lastSkidmark = skidmarks->AddSkidMark(ground->point + ahead, ground->normal, slip * 0.5f, lastSkidmark);
}

}  // namespace game
