/*
 * Builds the helicopter flight that brings the hero to a named place. AddIntroRide is the entry:
 * it picks three routes from the city layout, builds the aircraft and its camera inside an
 * inactive rig, and hands them to a HelicopterSkirr with the hero, the game's camera and the two
 * screens. The routes are worked out once, while the scene is built, so the buildings must already
 * be in the layout. The hero needs its PlayerController before the call, and the other components
 * are looked up at that moment too.
 */
#include "game/mission/armour/intro_ride.h"

#include <algorithm>

#include "content/art/vehicles/helicopter.h"
#include "content/city/layout.h"
#include "content/scenes/game_play/game_play.h"
#include "content/screens/kit/kit.h"
#include "content/templates/mission/parts.h"
#include "engine/render/camera.h"
#include "game/mission/armour/helicopter.h"
#include "game/mission/driving/drive_vehicle.h"
#include "game/mission/hero/camera_effects.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/marker.h"

namespace content::game_play {

using namespace engine;
using namespace game;

namespace {

constexpr float kDropHeight = 26.f;  // metres
constexpr float kGlideLength = 8.f;  // how far forward the hero drifts as it falls
constexpr float kRouteLength = 110.f;
// A descent of up to this many metres over the whole route counts as no worse than a flat one.
constexpr float kEasyDescent = 35.f;
constexpr float kSpeed = 24.f;     // m/s
constexpr float kClearance = 9.f;  // metres round the helicopter that its rotor and its camera need
constexpr int kRoutes = 3;

/// How high a route that comes down to `end` along `heading` must start to stay clear of every building.
float StartHeight(Vec3 end, Vec3 heading) {
    constexpr float kStride = 4.f;
    // Starting from the end's own height keeps the route from climbing towards its end when the
    // roofs below it are low.
    float highest = end.y;
    for (const city::Building& building : city::TheLayout().buildings) {
        for (const city::Building::Tier& tier : building.tiers) {
            // The clearance is needed on both sides, hence twice: a tier 20 m wide counts as 38 m.
            const Rect near = Rect::Around(tier.plan.Center(), tier.plan.Size() + 2.f * kClearance);
            // The walk starts one stride back and not at the end itself, because back is a divisor
            // below.
            for (float back = kStride; back <= kRouteLength; back += kStride) {
                const Vec3 point = end - heading * back;
                if (!near.Contains({point.x, point.z})) continue;
                // The route is a straight line, so the height needed at this point is scaled up to
                // the full length. With the end at 26 and a roof at 40, a point 44 m back must be
                // at 44.5, which is 18.5 above the end. 110 / 44 is 2.5, so the start must be
                // 46.25 above it, at 72.25.
                highest = std::max(highest, end.y + (tier.top + kClearance / 2.f - end.y) * kRouteLength / back);
            }
        }
    }
    return highest;
}

/// The ways in that arrive facing most nearly as the place does, unless towers make them too steep.
std::vector<Ref<Object>> AddRoutes(Object& parent, const city::Place& place) {
    struct Route {
        Vec3 start, end;
    };
    std::vector<Route> candidates;
    // The order is the order of preference, from straight on to coming from behind, and the sort
    // below relies on it.
    for (const float turn : {0.f, 10.f, -10.f, 20.f, -20.f, 45.f, -45.f, 90.f, -90.f, 180.f}) {
        const Vec3 heading = place.Rotation() * AroundAxis(kUp, turn) * kForward;
        // The ride ends short of the place by the glide, so that the drift of the fall brings the
        // hero onto it.
        const Vec3 end = place.position + kUp * kDropHeight - heading * kGlideLength;
        candidates.push_back({WithY(end - heading * kRouteLength, StartHeight(end, heading)), end});
    }
    // Descents under kEasyDescent all get the same key, and a stable sort leaves equals in the
    // order of their turns. Descents of 20, 60, 30 and 35 for the first four turns give keys of
    // 35, 60, 35 and 35, so turns 0, -10 and 20 come first.
    std::ranges::stable_sort(candidates, {},
                             [](const Route& route) { return std::max(route.start.y - route.end.y, kEasyDescent); });
    // This only ever shortens the list, as long as there are at least kRoutes turns above.
    candidates.resize(kRoutes);

    std::vector<Ref<Object>> routes;
    for (const Route& each : candidates) {
        Object& route = *routes.emplace_back(parent.AddChild("Route"));
        route.AddChild("Start", each.start);
        route.AddChild("End", each.end);
    }
    return routes;
}

void AddAircraft(Object& ride) {
    const vehicles::HelicopterParts model = vehicles::AddHelicopter(ride);
    // The door is hidden so that the hero can be seen through the opening.
    model.door->SetActive(false);
    const auto spin = [](Object& rotor, HeliRotorController::Axis axis) {
        auto& controller = rotor.Add<HeliRotorController>();
        controller.RotateAxis = axis;
        controller.SetRotarSpeed(1100.f);
    };
    spin(*model.mainRotor, HeliRotorController::Axis::Y);
    spin(*model.tailRotor, HeliRotorController::Axis::X);
}

/// Beside the open door, looking past the hero at where the ride is going.
Camera& AddCamera(Object& ride, const Camera& main) {
    Object& eye = ride.AddChild("Camera", {-6.4f, 3.2f, -1.8f}, Euler(12.f, 42.f, 0.f));
    Camera& camera = eye.Add<Camera>();
    // With the layers and depth of the game's camera, this one shows the same things when it takes
    // over.
    camera.layers = main.layers;
    camera.depth = main.depth;
    return camera;
}

Object& AddRideScreen(const GamePlay& scene, std::string_view destination) {
    using namespace screens;
    return Plate({Glyph(icons::kPlace, 24.f, theme::kAccent), Heading(fmt::format("Next stop: {}", destination))})
        .Named("Ride")
        .Pin(ui::kBottom, {0.f, 48.f})
        .Hidden()
        .AddTo(scene.screen.hud);
}

}  // namespace

void AddIntroRide(const GamePlay& scene, Object& level, std::string_view destination) {
    const PlayerController& hero = *scene.hero.Get<PlayerController>();
    Object& root = level.AddChild("IntroRide");
    mission::AddNoise(root, Sound::Rotor, true);
    // The aircraft goes with its camera, or the game's camera would take over from inside it.
    Object& rig = root.AddChild("CameraHelicopter").SetActive(false);
    AddAircraft(rig);

    auto& ride = root.Add<HelicopterSkirr>();
    // The routes hang under the level and not under the ride's root, and their points are city
    // positions, so the level has to stand at the origin.
    ride.listPointStartEnd = AddRoutes(level, city::TheLayout().PlaceNamed(destination));
    ride.speed = kSpeed;
    ride.camMain = scene.camera;
    ride.camThis = AddCamera(rig, scene.camera);
    ride.camHelicopter = rig;
    ride.player = scene.hero.Get<DriveVehicle>();
    ride.marker = scene.camera.Self().Get<Marker>();
    // The effect may be switched off at this point, and a search of active objects alone would
    // miss it.
    ride.speedEffect = FindComponent<SpeedEffect>(Search::InactiveToo);
    ride.sitPoint = root.AddChild("SitPoint", vehicles::kHelicopter.seat);
    ride.canvasControl = scene.screen.controls;
    ride.canvasSkirr = AddRideScreen(scene, destination);
    ride._btTransform = {hero._btTransformToCar, hero._btTransformToEagle};
}

}  // namespace content::game_play
