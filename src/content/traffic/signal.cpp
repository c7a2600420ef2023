#include "content/traffic/signal.h"

#include "content/art/kit/kit.h"
#include "content/art/props/props.h"
#include "content/city/layout.h"
#include "content/layers.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles_traffic/lights/traffic_light.h"

namespace content::traffic {
namespace {

using namespace engine;
using namespace KavoGame::Traffic;

constexpr float kLampsSeenFrom = 160.f;  // metres

struct Phase {
    TrafficLightColor color;
    Symbol name;
    Color shine;
    float seconds;
};

constexpr Phase kPhases[] = {
    {TrafficLightColor::Red, "Red", {1.f, 0.1f, 0.06f}, 10.f},
    {TrafficLightColor::Yellow, "Yellow", {1.f, 0.75f, 0.1f}, 2.f},
    {TrafficLightColor::Green, "Green", {0.1f, 1.f, 0.45f}, 10.f},
};

Object& AddLamp(Object& root, const Phase& phase) {
    const Asset<Mesh> lens = Cached(
        [] { return std::make_shared<Mesh>(Cone(kSignalLensRadius * 1.3f, 0.06f, 8).Turned(90.f, 0.f, 0.f).Build()); });
    const Asset<Material> shine = Cached(
        phase.name, [&] { return MakeMaterial({.name = "Signal", .shading = Shading::Unlit, .color = phase.shine}); });
    Object& lamp = root.AddChild(std::string{phase.name.Text()}, kSignalLenses[static_cast<int>(phase.color)]);
    lamp.Add<MeshRenderer>(lens, shine).drawDistance = kLampsSeenFrom;
    return lamp;
}

/// The post stands back from the kerb, with the road towards +x and the traffic coming from +z. The box reaches both
/// lanes of an avenue, and yet keeps clear of those who leave by a narrow street.
Object& AddStopBox(Object& root) {
    constexpr float kInsideTheKerb = 2.8f;  // metres, to the middle of the box
    const Vec3 middle{city::kSignalPostOffset + kInsideTheKerb, 1.f, -0.8f};
    Object& box = root.AddChild("StopBox", middle).SetLayer(layer::kTrafficPseudoObstacles);
    box.Add<BoxCollider>(Vec3{4.8f, 2.f, 0.6f}).SetTrigger(true);
    return box;
}

void BuildSignal(Object& root) {
    root.AddChild(kSignalPost);
    Object& stopBox = AddStopBox(root);
    auto& light = root.Add<TrafficLight>();
    for (const Phase& phase : kPhases) {
        LightObjects entry{phase.color, phase.seconds, {AddLamp(root, phase)}};
        if (phase.color != TrafficLightColor::Green) entry.Objects.emplace_back(stopBox);
        light.LightAndObjects.push_back(std::move(entry));
    }
}

}  // namespace

Template Signal() {
    return {"TrafficLight", BuildSignal};
}

}  // namespace content::traffic
