/*
 * Builds the small map in the corner, the full map of the city, the map of the metro and the black
 * bars of a cutscene. All maps on the screen are views of the one camera of the MiniMap, so
 * opening a large one also means telling the map to change its size. LargeMap is the shared frame
 * of the city and the metro map; they differ in title, help and way out. AddCityHud has to run
 * first, because everything here is added to its canvas, its play panel or its controls.
 */
#include "content/screens/city/map_screens.h"

#include "content/art/map_icons.h"
#include "content/screens/animated.h"
#include "content/screens/controls/control_parts.h"
#include "content/screens/mission/mission_parts.h"
#include "engine/animation/animator.h"
#include "engine/host/platform.h"
#include "engine/render/camera.h"
#include "game/camera_input/controls/touch_pad.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/menus/menu_panel_manager.h"
#include "game/world/map/map_gestures.h"
#include "game/world/map/mini_map.h"
#include "game/world/metro/metro.h"

namespace content::screens {

using namespace engine;
using namespace KavoGame::GlobalComponent;
using namespace KavoGame::MiniMap;

namespace {

Part Showing(const Part& area, const MiniMap& map) {
    // The camera is read from the map when the part is described, not when it is built, so
    // MiniMapCamera must be set before any of these screens is added.
    return area.Add<ui::CameraView>([camera = map.MiniMapCamera](ui::CameraView& view) { view.camera = camera; });
}

Part Centred(const Sprite& picture, float size, Color color) {
    return Image(picture).Size(size).Tint(color).Pin(ui::kCenter);
}

Part SmallMap(MiniMap& map) {
    constexpr ui::Shape kFrame{.radius = 8.f, .fill = kTransparent, .outlineWidth = 4.f, .outline = theme::kNight};
    // The cone and the arrow are pinned to the centre and bound to the map. The frame comes last,
    // over the edges of the view.
    return Part{"MiniMap",
                {Showing(Part{"View"}.Stretch(3.f), map),
                 Centred(ViewCone(), 110.f, kWhite.WithAlpha(0.8f)).Bind(map.VisibleAreaImage),
                 Centred(MapArrow(), 22.f, palette::kEnergy).Bind(map.PlayerIcon), Part{"Frame"}.On(kFrame)}}
        .Size(kMiniMapSize)
        .Pin(ui::kTopRight)
        .PassThrough();
}

/// The map over the whole screen, under a title, a line of help and a way out.
Part LargeMap(const MiniMap& map, const std::string& title, std::string help, const Part& close) {
    // The gestures and the map are joined only by the names of the axes: the pad and the wheel
    // write to those that MiniMap names in its constants.
    const Part area = Showing(TouchArea("MapArea"), map).Do([](Object& it) {
        auto& drag = it.Add<game::TouchPad>();
        drag.HorizontalAxisName = MiniMap::HorizontalScrollAxis;
        drag.VerticalAxisName = MiniMap::VerticalScrollAxis;
        // On a screen of 1920 by 1080, a drag of 192 across is 0.1 of the width; times 16/9 that
        // gives 0.178, which is 192 of the 1080 in height.
        drag.Sensitivity = 16.f / 9.f;  // it counts in widths of the screen, and the map in heights
        it.Add<TouchPadForUserMark>().MainRect = ui::Box::Of(it);
        it.Add<ZoomPinch>();
        // The negative factor turns the direction of the wheel around.
        it.Add<WheelBinding>(MiniMap::ZoomAxis.Text(), -1.f);
    });
    const Part heading =
        Plate({Heading(title)}).Pad({theme::kPadding, 0.f}).Height(theme::kButtonHeight).Pin(ui::kTopLeft);
    // The title also names the panel's object.
    return MenuPanel(Part{title,
                          {area, heading, Plate({Label(std::move(help))}).Pad({theme::kGap, 10.f}).Pin(ui::kBottom),
                           close.Pin(ui::kTopRight)}});
}

Part CutsceneScreen() {
    const auto bar = [](Vec2 edge) { return Part{"Bar"}.On({}).Tint(kBlack).Height(64.f).Pin(edge, {}).Wide(); };
    return MenuPanel(Part{"Cutscene", {bar(ui::kTop), bar(ui::kBottom)}}.On({}).Tint(kTransparent));
}

}  // namespace

void AddMapScreens(const CityHud& hud, MiniMap& map) {
    // Taken out of `hud` so that the actions below hold on to the manager itself and not to the
    // CityHud, which may be gone by the time of a click.
    game::MenuPanelManager& panels = hud.panels;
    SmallMap(map).AddTo(hud.play);

    // Answers to the pause key and also to the key that opens the map, so that one key both opens
    // and closes it.
    const Part close =
        OnKeys(Keyed(IconButton("Close", icons::kClose), keys::kPause), keys::kCityMap.Bound()).OnClick(map, [&] {
            map.ChangeMapSize(false);
            ResumePlay(panels);
        });
    const char* help = platform::UsesTouchControls()
                           ? "Drag to move, pinch to zoom, hold still to place a mark."
                           : "Drag to move, turn the wheel to zoom, hold still to place a mark.";
    const Ref<Animator> full = LargeMap(map, "City map", help, close).AddTo(hud.canvas).Get<Animator>();
    // Mirrors the close button: the map grows first, then the game pauses and the panel opens.
    // `full` is copied, as it is a local.
    AddTool(hud, "Map", icons::kMap, keys::kCityMap, {map, [&map, &panels, full] {
                                                          map.ChangeMapSize(true);
                                                          PauseInto(panels, full);
                                                      }});
}

void AddMetroScreens(const CityHud& hud, MiniMap& map, MetroManager& metro) {
    const Part leave =
        Keyed(Button("Leave", Kind::Secondary, icons::kGetOut), keys::kPause).OnClick(metro, &MetroManager::ExitMetro);
    Object& screen =
        LargeMap(map, "Metro", "Tap a station to choose it, and again to ride there.", leave).AddTo(hud.canvas);
    MetroPanel& panel = screen.Add<MetroPanel>();
    panel.MenuMapSprite = panel.MetroMapSprite = MapBadge(icons::kMetro);
    panel.NormalScale = kStationIconScale;
    panel.MetroPaneleAnimator = screen.Get<Animator>();
    panel.MenuManager = hud.panels;
    panel.AnimationSettings = {.StartColor = {0.f, 1.f, 0.f, 1.f}, .EndColor = palette::kMoney, .timePerFrame = 1.2f};
    // The panel lives on the screen's object and the manager on its own, so each is given to the
    // other's side here.
    metro.MetroPanel = panel;

    auto& cutscenes = hud.canvas.Add<CutscenePanel>();
    cutscenes.CutsceneAnimator = CutsceneScreen().AddTo(hud.canvas).Get<Animator>();
    // The cutscene gets its own panel, and the play panel as its main one, which is why FirstOpen
    // must be set already.
    cutscenes.mainAnimator = hud.panels.FirstOpen;
    cutscenes.MenuManager = hud.panels;

    // Hidden until the interactions manager switches it on through GetInMetroButton. That manager
    // is dereferenced unchecked, so it must be in the scene by now, though it may be inactive. The
    // button belongs to the controls on foot, and is not shown with those of a car.
    Keyed(Button("Take the metro", Kind::Primary, icons::kMetro), keys::kMetro)
        .OnClick(metro, &MetroManager::GetInMetro)
        .Pin(ui::kBottom, {0.f, 184.f})
        .Hidden()
        .Bind(FindComponent<KavoGame::Character::PlayerInteractionsManager>(Search::InactiveToo)->GetInMetroButton)
        .AddTo(hud.controls.onFoot);
}

}  // namespace content::screens
