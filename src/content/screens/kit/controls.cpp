/*
 * Builds the parts of the kit that the player can press, drag or switch. Most pass through
 * Working, which adds the control component, gives it its looks and click sound, and then runs the
 * set-up of that kind. The set-up finds its children by name or position, so they must be added
 * before Working is applied, and a renamed child breaks the lookup. PadButton goes around Working
 * and so stays silent, and TouchArea adds no control at all.
 */
#include "content/screens/kit/kit.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio.h"

namespace content::screens {

using namespace engine;

namespace {

constexpr ui::Font kButtonFont{19.f, ui::Weight::ExtraBold, 0.01f};
constexpr ui::Shape kKnob{.radius = ui::Shape::kRound,
                          .fill = theme::kInk,
                          .bottomTint = kWhite.Shaded(0.88f),
                          .haloWidth = 6.f,
                          .halo = theme::kNight.WithAlpha(0.45f)};

struct Style {
    ui::Shape shape;
    Color ink;
};

// Secondary, and a kind without a case, ends at the plain card below the switch.
Style StyleOf(Kind kind) {
    switch (kind) {
        case Kind::Primary: return {theme::Solid(theme::kAccent), theme::kDarkInk};
        case Kind::Reward: return {theme::Solid(palette::kMoney), theme::kDarkInk};
        case Kind::Danger: return {theme::Solid(palette::kDanger), theme::kInk};
        case Kind::Quiet: return {{.radius = theme::kCard.radius, .fill = kWhite.WithAlpha(0.05f)}, theme::kQuietInk};
        case Kind::Secondary: break;
    }
    return {theme::kCard, theme::kInk};
}

/// Makes a part a control of the theme.
template <class Control>
Part Working(const Part& part, const ui::Looks& looks, std::function<void(Control&)> setUp = {}) {
    // The step keeps its own copies of the looks and the set-up, because it runs later, once for
    // each time that the part is built.
    return part.Add<Control>([looks, setUp = std::move(setUp)](Control& control) {
        control.looks = looks;
        control.Used.Add([] { audio::Play(ClipOf(Sound::Click)); });
        if (setUp) setUp(control);
    });
}

/// A switch in one of its states.
Part SwitchFace(std::string name, ui::Shape track, Vec2 knobPlace) {
    // Pin turns the inset inwards, so the same 4 serves both ends. In the track of 60, the knob of
    // 24 covers 4 to 28 when off and 32 to 56 when on.
    const Part knob = Image(kKnob).Size(24.f).Pin(knobPlace, {4.f, 0.f});
    return Image(track).Named(std::move(name)).Size(60.f, 32.f).With({knob});
}

// Holds two complete faces with the same label. ChooseTab shows one and hides the other by the
// names `Chosen` and `Plain`, so the control itself needs no changing looks.
Part TabButton(const std::string& label) {
    const Part face = Row({Text(label, theme::kLabel, theme::kDarkInk)}).On(theme::kPill).Tint(theme::kAccent);
    const Part chosen = face.Named("Chosen").Stretch(4.f);
    const Part plain = Row({Text(label, theme::kLabel, theme::kQuietInk)}).Named("Plain").Stretch(4.f);
    return Working<ui::Button>(TouchArea(label).With({chosen, plain}).Wide().Tall(), theme::kStillLooks);
}

/// The first child of `tabs` is the row of buttons, and the pages follow.
void ChooseTab(Object& tabs, int chosen) {
    // Page i is child i + 1, because the row of buttons is child 0. With three tabs and `chosen`
    // 1, only child 2 of the pages at 1 to 3 stays active.
    for (int i = 0; i < tabs.Child(0).ChildCount(); ++i) {
        tabs.Child(0).Child(i).FindChild("Chosen")->SetActive(i == chosen);
        tabs.Child(0).Child(i).FindChild("Plain")->SetActive(i != chosen);
        tabs.Child(i + 1).SetActive(i == chosen);
    }
}

}  // namespace

Part Button(std::string label, Kind kind, std::optional<ui::Icon> icon) {
    const Style style = StyleOf(kind);
    // The text copies the label here, before Named moves it away below.
    Parts face{Text(label, kButtonFont, style.ink)};
    if (icon) face.insert(face.begin(), Glyph(*icon, 26.f, style.ink));
    const Part row = Row(std::move(face)).Named(std::move(label)).On(style.shape).Gap(theme::kTightGap);
    return Working<ui::Button>(row.Pad({theme::kPadding, 0.f}).Height(theme::kButtonHeight), theme::kLooks);
}

Part IconButton(std::string name, ui::Icon icon, Kind kind) {
    const Style style = StyleOf(kind);
    // About makes a later Tint or Bind look at the icon first, and not at the square behind it.
    const Part square = Part{std::move(name), {Glyph(icon, 28.f, style.ink)}}.On(style.shape);
    return Working<ui::Button>(square.Size(theme::kButtonHeight).About("Glyph"), theme::kLooks);
}

Part Tile(std::string name, Parts children) {
    return Working<ui::Button>(Card(std::move(children)).Named(std::move(name)), theme::kLooks);
}

Part PadButton(std::string name, ui::Icon icon, float size) {
    constexpr ui::Shape kDisc{.radius = ui::Shape::kRound,
                              .fill = theme::kNight.WithAlpha(0.58f),
                              .outlineWidth = 2.f,
                              .outline = theme::kInk.WithAlpha(0.45f)};
    constexpr ui::Looks kLooks{.hovered = theme::kLooks.hovered,
                               .pressed = {.lightness = 0.35f, .scale = 0.92f},
                               .disabled = theme::kLooks.disabled};
    const Part disc = Part{std::move(name), {Glyph(icon, size * 0.5f)}}.On(kDisc).Size(size).About("Glyph");
    return disc.Add<ui::Control>([=](ui::Control& control) { control.looks = kLooks; });
}

Part TouchArea(std::string name) {
    // The empty image is there to catch presses, and the transparent tint keeps it from being
    // seen.
    return Part{std::move(name)}.On({}).Tint(kTransparent);
}

Part Slider(std::string name, float value, float min, float max) {
    constexpr float kKnobSize = 28.f;
    // Leaves a groove 10 high in the middle of the touch area: a touch size of 48 would give an
    // inset of 19. At the sides the track is inset by half a knob, 14, so that a knob centred on
    // either end stays within the area.
    constexpr float kGrooveInset = (theme::kLeastTouchSize - 10.f) / 2.f;
    const Part fill = Part{"Fill"}.On(theme::kPill).Tint(theme::kAccent);
    const Part track = Part{"Track", {fill, Image(kKnob).Named("Knob").Size(kKnobSize)}}.On(theme::kTrack);
    const Part area = TouchArea(std::move(name)).With({track.Stretch({kKnobSize / 2.f, kGrooveInset})});
    return Working<ui::Slider>(area.Size(240.f, theme::kLeastTouchSize), theme::kStillLooks, [=](ui::Slider& slider) {
        slider.fill = slider.Self().FindChild("Track/Fill")->Get<ui::Box>();
        slider.handle = slider.Self().FindChild("Track/Knob")->Get<ui::Box>();
        // The range comes first, so that the value is set against this range and not the slider's
        // default one.
        slider.SetRange(min, max);
        slider.SetValue(value);
    });
}

Part Toggle(std::string name, bool isOn) {
    const Part area = TouchArea(std::move(name))
                          .With({SwitchFace("Off", theme::kTrack, ui::kMidLeft),
                                 SwitchFace("On", theme::Solid(theme::kAccent, ui::Shape::kRound), ui::kMidRight)});
    // SetOn comes last, when both faces are already known to the toggle.
    return Working<ui::Toggle>(area.Size(64.f, theme::kLeastTouchSize), theme::kLooks, [=](ui::Toggle& toggle) {
        toggle.shownWhenOff = toggle.Self().FindChild("Off");
        toggle.shownWhenOn = toggle.Self().FindChild("On");
        toggle.SetOn(isOn);
    });
}

Part Setting(ui::Icon icon, std::string label, Part control) {
    return Row({Glyph(icon, 24.f, theme::kQuietInk), Label(std::move(label)).Wide(), std::move(control)}).Wide();
}

Part Tabs(std::vector<Tab> tabs) {
    Parts buttons;
    Parts pages;
    for (const Tab& tab : tabs) {
        buttons.push_back(TabButton(tab.label));
        pages.push_back(tab.page.Wide());
    }
    const Part bar = Row(std::move(buttons)).On(theme::kTrack).Gap(0.f).Wide().Height(theme::kLeastTouchSize);
    // Do follows With, so the pages exist when the first tab is chosen. Every page is built at
    // once, and ChooseTab only switches them. The bar must stay the first child, as the indices
    // count from it.
    return Column({bar}).Named("Tabs").With(std::move(pages)).Align(ui::kTop).Wide().Do([](Object& object) {
        for (int i = 0; i < object.Child(0).ChildCount(); ++i) {
            object.Child(0).Child(i).Get<ui::Button>()->Clicked.Add(object, [&object, i] { ChooseTab(object, i); });
        }
        ChooseTab(object, 0);
    });
}

}  // namespace content::screens
