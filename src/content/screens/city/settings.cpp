/*
 * Builds the rows of the settings screen and wires their controls. `SettingsRows` puts the
 * managers for volume and quality on `owner`, and the quality, distance and volume rows call
 * methods of those two. The switches and the traffic slider carry small components of their own.
 * Handlers refer to the managers directly, so `owner` has to live as long as the rows do.
 */
#include "content/screens/city/settings.h"

#include "game/core/quality/quality_screen.h"
#include "game/core/sound/volume_controls.h"
#include "game/vehicles_traffic/traffic/traffic_slider.h"
#include "game/world/hints/training.h"

namespace content::screens {

using namespace engine;
using namespace KavoGame::GlobalComponent;
using Quality::QualityManager;
using Quality::UIControllerForQM;
using SoundType = game::SoundManager::SoundType;

namespace {

// Shared by the controls of several rows, so that their edges line up.
constexpr float kControlWidth = 400.f;
constexpr ui::Shape kChosen{
    .radius = 14.f, .fill = theme::kAccent.WithAlpha(0.16f), .outlineWidth = 2.f, .outline = theme::kAccent};
constexpr ui::Shape kNotChosen{.radius = 14.f, .fill = kWhite.WithAlpha(0.06f)};

// The buttons, the two lists of images and the setters stand in the same order: Low, Mid, High,
// Ultra. `Bind` gives the controller the object of a button, so that it can swap the image.
// Another level would need a button, a field and an entry in both lists.
Part QualityButtons(UIControllerForQM& quality) {
    // Called while the row is being put together, so capturing by reference is enough; `field` is
    // a reference into the controller, which `Bind` fills later.
    const auto button = [&](std::string label, void (UIControllerForQM::*choose)(), Ref<Object>& field) {
        return Button(std::move(label))
            .Pad(0.f)
            .Height(theme::kLeastTouchSize)
            .Wide()
            .OnClick(quality, choose)
            .Bind(field);
    };
    quality.onImages = {kChosen, kChosen, kChosen, kChosen};
    quality.offImages = {kNotChosen, kNotChosen, kNotChosen, kNotChosen};
    return Row({button("Low", &UIControllerForQM::SetLowQuality, quality.lowQualityButton),
                button("Mid", &UIControllerForQM::SetMidQuality, quality.midQualityButton),
                button("High", &UIControllerForQM::SetHighQuality, quality.highQualityButton),
                button("Ultra", &UIControllerForQM::SetUltraQuality, quality.ultraQualityButton)})
        .Gap(theme::kTightGap)
        .Width(kControlWidth);
}

Part Distance(UIControllerForQM& quality) {
    // With its final range, and the stored value, so that opening the screen changes nothing.
    return Slider("View distance", static_cast<float>(QualityManager::FarClipPlane()), QualityManager::MinFarClipPlane,
                  QualityManager::MaxFarClipPlane)
        .Width(kControlWidth)
        .Bind(quality.farClipPlaneSlider)
        .OnSlide(quality, &UIControllerForQM::ChangeCameraCliping);
}

// One row for one kind of sound, with the kind given to both the slider's and the switch's
// component. `set` must be the setter for the same `type`, as nothing here checks that they agree.
// The name gives the controls theirs: "Music" makes "Music volume" and "Music switch".
Part Volume(const std::string& name, SoundType type, game::LocalSoundManager& volumes,
            void (game::LocalSoundManager::*set)(float)) {
    const Part slider = Slider(name + " volume", 1.f)
                            .Wide()
                            .OnSlide(volumes, set)
                            .Add<game::SoundSliderController>(
                                [type](game::SoundSliderController& controller) { controller.SoundType = type; });
    const Part toggle =
        Toggle(name + " switch", true).Add<game::SoundButtonToggle>([type](game::SoundButtonToggle& button) {
            button.Type = type;
            // The switch finds its slider by going up to the row and searching down. The slider
            // therefore stands first in the row, to exist by the time this step runs. Inactive
            // objects are included, because the screen may be built while it is not shown.
            button.ValueSlider = button.Self().Parent()->GetInChildren<ui::Slider>(Search::InactiveToo);
            button.Self().Get<ui::Toggle>()->Changed.Add(button, &game::SoundButtonToggle::ToggleAction);
        });
    return Row({slider, toggle}).Width(kControlWidth);
}

Part HintsSwitch() {
    return Toggle("Hints switch", true).Add<Training::TrainingToggle>([](Training::TrainingToggle& hints) {
        hints.Self().Get<ui::Toggle>()->Changed.Add(hints, &Training::TrainingToggle::ToggleAction);
    });
}

}  // namespace

// `canvas` is touched only if `applyNow` is set. Otherwise `quality.panelWaiting` is left unbound.
Part SettingsRows(Object& owner, Object& canvas, bool applyNow, Parts moreRows) {
    auto& volumes = owner.Add<game::LocalSoundManager>();
    auto& quality = owner.Add<UIControllerForQM>();
    // Set right after the component is added, before a control can call it.
    quality.applyNow = applyNow;
    if (applyNow)
        Veil({Title("One moment").Pin(ui::kCenter)}).Named("Waiting").Hidden().Bind(quality.panelWaiting).AddTo(canvas);

    Parts rows{
        Setting(icons::kQuality, "Quality", QualityButtons(quality)),
        Setting(icons::kCity, "Distance", Distance(quality)),
        Setting(icons::kSoundOn, "Sound",
                Volume("Sound", SoundType::Sound, volumes, &game::LocalSoundManager::SetSoundVolume)),
        Setting(icons::kMusic, "Music",
                Volume("Music", SoundType::Music, volumes, &game::LocalSoundManager::SetMusicVolume)),
        Setting(icons::kHelp, "Hints", HintsSwitch()),
    };
    // Extra rows go after the common ones and keep their order, so the pause menu shows Traffic
    // below Hints.
    rows.insert(rows.end(), moreRows.begin(), moreRows.end());
    return Column(std::move(rows)).Gap(theme::kTightGap).Wide();
}

// The slider starts from the stored count, like the one for distance, so that showing the row does
// not alter the setting. Its component sits on the slider itself, so the row needs no `owner`.
Part TrafficRow() {
    using KavoGame::Traffic::TrafficSlider;
    const Part slider = Slider("Traffic density", static_cast<float>(QualityManager::CountPedestrians()),
                               QualityManager::MinCountPedestrians, QualityManager::MaxCountPedestrians)
                            .Width(kControlWidth)
                            .Add<TrafficSlider>([](TrafficSlider& density) {
                                density.Self().Get<ui::Slider>()->Changed.Add(density, &TrafficSlider::ChangeDensity);
                            });
    return Setting(icons::kCar, "Traffic", slider);
}

}  // namespace content::screens
