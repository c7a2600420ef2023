/*
 * Builds a metro station for each one in the layout, then makes the screens around their manager.
 * AddStation sets up the root object with its triggers, an enter point, a cutscene for either
 * direction and a map mark. The cutscenes are put together from small steps: FilmFrom places the
 * camera, WalkTo moves the player and Fade changes the colour of a panel. The steps are components
 * of the cutscene's own object, and the references returned go into the lists of its scenes.
 */
#include "game/world/metro/metro.h"

#include "content/art/map_icons.h"
#include "content/city/layout.h"
#include "content/layers.h"
#include "content/scenes/game/services.h"
#include "content/screens/city/map_screens.h"
#include "content/screens/kit/icons.h"
#include "engine/physics/collider.h"
#include "game/camera_input/config/default_configs.h"
#include "game/camera_input/modes/look_at_camera_mode.h"
#include "game/world/metro/cutscene_steps.h"

namespace content {

using namespace engine;
using namespace KavoGame::GlobalComponent;

namespace {

// In the space of a station, whose origin is at the top of its stairs and which faces the street
constexpr float kDoorstep = 2.5f;
constexpr Vec3 kViewFromBelow = kMetroLanding + Vec3{1.5f, 1.7f, -1.5f};
constexpr Vec3 kViewFromAbove{1.4f, 0.4f, -1.2f};

Template CutsceneCamera() {
    return {"CutsceneCamera", [](Object& root) {
                root.Add<KavoGame::Character::Config::LookAtConfig>();
                root.Add<KavoGame::Character::Modes::LookAtCameraMode>();
            }};
}

// `place` is in the station's space, because the cutscene object is a child at the station's
// origin and the camera point is a child of that. A call adds a new step and a new point, so
// WayIn, which films twice from above, has two of each.
Ref<Cutscene> FilmFrom(Object& cutscene, Vec3 place) {
    auto& step = cutscene.Add<CustscenCameraControl>();
    step.CameraMode = CutsceneCamera();
    step.CameraPosition = cutscene.AddChild("Camera", place);
    return step;
}

Ref<Cutscene> WalkTo(Object& cutscene, Vec3 place) {
    auto& step = cutscene.Add<CutscenePlayerMoveToPoint>();
    step.IsMainAction = true;
    step.MoveSpeed = 0.8f;
    step.DistanceToPoint = 0.9f;
    step.EndPosition = cutscene.AddChild("Goal", place);
    return step;
}

// `endsFrame` makes the fade the main action. "Dark" passes true, having no walk; "Up" passes
// false, since there the walk is the main action.
Ref<Cutscene> Fade(Object& cutscene, Color from, Color to, bool endsFrame) {
    auto& step = cutscene.Add<AnimatePanel>();
    step.IsMainAction = endsFrame;
    step.StartColor = from;
    step.EndColor = to;
    step.TimeOut = 0.6f;
    step.Speed = 20.f;
    return step;
}

CutsceneManager& AddWayIn(Object& station) {
    Object& object = station.AddChild("WayIn");
    auto& cutscene = object.Add<CutsceneManager>();
    cutscene.Scenes = {
        {"Down", {FilmFrom(object, kViewFromAbove), WalkTo(object, kMetroLanding + kBack * 0.5f)}, 12.f, true},
        {"Dark", {FilmFrom(object, kViewFromAbove), Fade(object, kBlack.WithAlpha(0.f), kBlack, true)}, 3.f, true},
    };
    return cutscene;
}

CutsceneManager& AddWayOut(Object& station) {
    Object& object = station.AddChild("WayOut");
    auto& cutscene = object.Add<CutsceneManager>();
    // The walk ends 4.5 m ahead of the station's origin. The origin is 2.5 m behind the entrance,
    // so that is 2 m beyond the entrance.
    cutscene.Scenes = {
        {"Up",
         {Fade(object, kBlack, kBlack.WithAlpha(0.f), false), FilmFrom(object, kViewFromBelow),
          WalkTo(object, kForward * (kDoorstep + 2.f))},
         12.f,
         true},
    };
    return cutscene;
}

Metro& AddStation(const city::Place& entrance) {
    Object& object =
        CreateObject(entrance.name, entrance.position + entrance.Rotation() * kBack * kDoorstep, entrance.Rotation());
    object.SetLayer(layer::kIgnoredByRays)
        .Add<BoxCollider>(Vec3{4.f, 1.f, 4.f}, kMetroLanding + kUp * 0.5f)
        .SetTrigger(true);
    Object& door = object.AddChild("Entrance");
    // Reaches from 1 m behind the origin to 2 m ahead of it, half a metre short of the entrance at
    // 2.5 m.
    door.Add<BoxCollider>(Vec3{4.f, 2.f, 3.f}, Vec3{0.f, 1.f, 0.5f}).SetTrigger(true);
    door.Add<MetroEntrance>();

    auto& station = object.Add<Metro>();
    station.EnterPoint = object.AddChild("EnterPoint", kMetroLanding + kForward);
    station.MainEnterCutsceneManager = AddWayIn(object);
    station.MainExitCutsceneManager = AddWayOut(object);

    auto& mark = object.AddChild("Mark").Add<KavoGame::MiniMap::MetroMarkForMiniMap>();
    mark.MainMetro = station;
    mark.IconImage = MapBadge(icons::kMetro);
    mark.IconScale = screens::kStationIconScale;
    mark.SortLayer = 1.f;
    return station;
}

}  // namespace

void AddMetro(const Visit& visit) {
    auto& manager = CreateObject("MetroManager").Add<MetroManager>();
    // Each pass replaces CurrentMetro, so the last station in the layout is the current one when
    // the screens are made.
    for (const city::MetroStation& station : city::TheLayout().stations)
        manager.CurrentMetro = AddStation(station.entrance);
    screens::AddMetroScreens(visit.hud, visit.map, manager);
}

}  // namespace content
