/*
 * Supplies the screens behind two engine services: the game's own trailer, which stands in for a
 * rewarded video, and the toast. ServiceScreens hands over names and builder functions without
 * running them. Each builder gets a root object, gives it a canvas and the engine's panel
 * component, and binds parts to that component's fields so that the engine can drive them.
 */
#include "content/screens/service_screens.h"

#include "content/screens/kit/kit.h"
#include "content/screens/title_art.h"
#include "engine/services/panels.h"

namespace content::screens {

using namespace engine;
using services::ToastPanel;
using services::VideoPanel;

namespace {

/// In front of every canvas of the game.
constexpr int kVideoDepth = 1000;
// One above the video, so a toast can be read while the trailer is showing.
constexpr int kToastDepth = 1001;

struct Feature {
    ui::Icon icon;
    Color color;
    const char* title;
    const char* line;
};

constexpr Feature kFeatures[] = {
    {icons::kRobot, palette::kEnergy, "Transform", "ROBOT, EAGLE OR CAR"},
    {icons::kFlag, palette::kObjective, "20 missions", "GANGS, ZOMBIES, A BOSS"},
    {icons::kCity, palette::kMoney, "An open city", "DRIVE, CLIMB AND FLY"},
};

Part FeaturePlate(const Feature& feature) {
    const Part words = Column({Heading(feature.title).Wide(), Caption(feature.line).Wide()}).Gap(0.f).Wide();
    return Plate({Emblem(feature.icon, feature.color), words}).On(theme::kPanel).Gap(theme::kGap).Size(320.f, 88.f);
}

void BuildVideo(Object& root) {
    root.Add<ui::Canvas>().depth = kVideoDepth;
    // Added before any part is described, since the plates, the clock and the close button all
    // refer to it.
    VideoPanel& panel = root.Add<VideoPanel>();

    Parts features;
    for (const Feature& feature : kFeatures)
        features.push_back(FeaturePlate(feature).Add<ui::Group>().Bind(panel.reveals));

    // The ring and the number within it are bound separately, one for the progress and one for the
    // seconds.
    const Part clock = Ring(theme::kAccent, theme::kButtonHeight)
                           .Bind(panel.progress)
                           .With({Heading("").Bind(panel.countdown).Pin(ui::kCenter)});
    const Part close = IconButton("Close video", icons::kClose).OnClick(panel, &VideoPanel::Close);
    Veil({
             EveningSkyline(),
             Column({Logo(480.f), Title("One hero. Three shapes. A whole city.").Shadowed()})
                 .Gap(theme::kGap)
                 .Pin(ui::kCenter, {0.f, 120.f}),
             Row(std::move(features)).Gap(theme::kPadding).Pin(ui::kBottom),
             Plate({Glyph(icons::kGift, 24.f, palette::kMoney), Label("Watch to the end for your reward")})
                 .Height(theme::kButtonHeight)
                 .Pin(ui::kTopLeft),
             Row({clock, close}).Pin(ui::kTopRight),
         })
        .AddTo(root);
}

void BuildToast(Object& root) {
    constexpr float kAboveBottom = 120.f;  // clear of a menu's row of buttons
    root.Add<ui::Canvas>().depth = kToastDepth;
    ToastPanel& panel = root.Add<ToastPanel>();
    panel.group = root.Add<ui::Group>();
    // The toast is not hidden like other panels but starts fully transparent, and is shown by
    // raising the group's opacity.
    panel.group->opacity = 0.f;
    // Lets presses through, so a toast never blocks the buttons behind it.
    Toast("").On(theme::kDialog).PassThrough().Bind(panel.label).Pin(ui::kBottom, {0.f, kAboveBottom}).AddTo(root);
}

}  // namespace

engine::ServiceScreens ServiceScreens() {
    return {.video = {"RewardedVideo", BuildVideo}, .toast = {"Toast", BuildToast}};
}

}  // namespace content::screens
