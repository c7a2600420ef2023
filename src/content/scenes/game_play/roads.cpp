/*
 * Turns the streets and junctions of the city layout into the graph that traffic follows. AddRoads
 * first makes a WaysControl for each junction, then AddPath lays a chain of nodes along each
 * street and ties both ends to their junctions through AddExit, which also puts up the lights.
 * Streets refer to junctions by index, so the controls must keep the layout's order. The streets
 * themselves are handled in a random order, which also decides how the exits of a junction are
 * numbered.
 */
#include "content/art/kit/palette.h"
#include "content/art/kit/shapes.h"
#include "content/city/layout.h"
#include "content/layers.h"
#include "content/scenes/game_play/game_play.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/mission/traffic/road_nodes.h"

namespace content::game_play {
namespace {

using namespace engine;
using namespace game;
using city::Junction;

// Metres
constexpr float kNodeHeight = 0.5f;
constexpr float kLeastNodeGap = 20.5f;
constexpr float kLeastExitDistance = 11.f;
/// A node is out of sight only if a car beside it would be.
constexpr float kNodeRadius = 8.f;
constexpr float kStreetWidth = 3.f;
constexpr float kAvenueWidth = 3.7f;

constexpr float kGreenSeconds = 10.f;

Ref<Object> AddLens(Object& signal, std::size_t lens, Color color) {
    // Unlit, so only its outline shows, and a few sides make that round enough.
    const Asset<Mesh>& ball = Cached([] { return std::make_shared<Mesh>(Sphere(0.5f, 12).Build()); });
    // The key holds the lens number and not the colour, so a number has to come with the same
    // colour at every signal.
    const Asset<Material>& glow = Cached(Symbol{fmt::format("Lens {}", lens)}, [color] {
        return MakeMaterial({.name = "Lens", .shading = Shading::Unlit, .color = color});
    });
    // The ball is 1 m across, so its scale is its diameter: 2.4 radii, a fifth wider than the lens
    // of the signal.
    constexpr float kAcross = 2.4f * kSignalLensRadius;
    Object& lamp = signal.AddChild("Lens", kSignalLenses[lens]).SetLocalScale({kAcross, kAcross, kAcross / 2.f});
    lamp.Add<MeshRenderer>(ball, glow).shadow = Shadow::None;
    return lamp.SetActive(false);
}

void AddLamp(Object& parent, const Pose& signal, Node& stopLine) {
    Object& object = parent.AddChild("TrafficLight").SetPositionAndRotation(signal.position, signal.rotation);
    auto& lamp = object.Add<TrafficLight>();
    lamp.currentNode = stopLine.Self();
    lamp.redLight = AddLens(object, 0, palette::kDanger);
    lamp.yellowLight = AddLens(object, 1, palette::kObjective);
    lamp.greenLight = AddLens(object, 2, palette::kMoney);
}

/// Where `street` meets a junction.
struct End {
    const Junction& junction;
    WaysControl& control;
    int street;

    // The result is used unchecked, so a street must be among the arms of both its junctions.
    const Junction::Arm& Arm() const { return *std::ranges::find(junction.arms, street, &Junction::Arm::street); }
    Vec3 Position() const {
        const Vec3 outwards = Arm().stopLine - junction.center;
        return control.Self().Position() + Normalized(outwards) * std::max(Length(outwards), kLeastExitDistance);
    }
};

/// Opposite arms share their green.
void AddExit(const End& end, Node& node) {
    WaysControl& control = end.control;
    // The exit counts from zero for the bit mask below, while Way and WayMode count from one.
    const int exit = control.ways++;
    control.Way(exit + 1) = node.Self();
    control.WayMode(exit + 1) = 1;  // as every road here is two-way
    if (!end.Arm().signal) return;
    control.TCActive = true;
    // Sides 0 and 2 share the first mask, 1 and 3 the second. The third exit added, if on side 3,
    // sets bit 2 and so adds 4 to the second mask.
    control.trafficNumbers[static_cast<std::size_t>(end.Arm().side) % 2] |= 1 << exit;
    AddLamp(control.Self(), *end.Arm().signal, node);
}

void AddPath(Object& roads, const End& from, const End& to, float width) {
    Object& path = roads.AddChild("Path").SetLayer(layer::kIgnoredByRays);
    path.Add<VehiclePath>();
    // Rounding down makes the gaps wider than the least, never narrower: 100 m gives 4 gaps of 25
    // m and so 5 nodes. The ends have to be at least one least gap apart, since the step below
    // divides by the number of gaps.
    const int gaps = FloorToInt(Distance(from.Position(), to.Position()) / kLeastNodeGap);
    for (int i = 0; i <= gaps; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(gaps);
        Object& point = path.AddChild(std::to_string(i + 1), Lerp(from.Position(), to.Position(), along));
        point.Add<SphereCollider>(kNodeRadius).SetTrigger(true);
        point.Add<Node>().widthDistance = width;
    }
    // The links need a second pass, because a node points at the next one, which has to exist by
    // then. The nodes must stay the only children of the path, as they are found by index.
    for (int i = 0; i <= gaps; ++i) {
        Node& node = *path.Child(i).Get<Node>();
        node.previousNode = i > 0 ? path.Child(i - 1) : from.control.Self();
        node.nextNode = i < gaps ? path.Child(i + 1) : to.control.Self();
    }

    Node& first = *path.Child(0).Get<Node>();
    Node& last = *path.Child(gaps).Get<Node>();
    first.nodeState = Node::kPreviousPoint;
    last.nodeState = Node::kNextPoint;
    AddExit(from, first);
    AddExit(to, last);
}

/// The spawner takes the first free nodes that it finds. In the layout's order those would all be neighbours.
std::vector<int> Scattered(std::size_t count) {
    std::vector<int> order;
    RandomStream random;
    // Each index goes in at a random one of the i + 1 places open to it, which gives a shuffled
    // list without repeats.
    for (int i = 0; i < static_cast<int>(count); ++i) order.insert(order.begin() + random.Range(0, i + 1), i);
    return order;
}

}  // namespace

void AddRoads() {
    const city::Layout& layout = city::TheLayout();
    Object& roads = CreateObject("Roads");
    std::vector<WaysControl*> controls;
    for (const Junction& junction : layout.junctions) {
        auto& control = roads.AddChild("Junction", junction.center + kUp * kNodeHeight).Add<WaysControl>();
        // AddExit counts this up from zero as the streets arrive.
        control.ways = 0;
        control.TrafficTime = kGreenSeconds;
        controls.push_back(&control);
    }
    for (const int index : Scattered(layout.streets.size())) {
        const city::Street& street = layout.streets[static_cast<std::size_t>(index)];
        const auto endAt = [&](int junction) {
            const auto at = static_cast<std::size_t>(junction);
            return End{layout.junctions[at], *controls[at], index};
        };
        AddPath(roads, endAt(street.from), endAt(street.to), street.lanes > 1 ? kAvenueWidth : kStreetWidth);
    }
}

}  // namespace content::game_play
