/*
 * Builds the small readouts of the screens: styled text, icons, gauges, badges, counters and key
 * caps. The functions only describe objects as Parts; the steps they add run later, on the object
 * that is made from the Part. Apart from the wrapping paragraph, the text helpers differ only in
 * font and ink, and the bar and the ring share one helper for the part that fills. About names a
 * child by its string, so that string has to match the name the child was built with.
 */
#include "content/screens/kit/kit.h"

namespace content::screens {

using namespace engine;

namespace {

// The arguments are captured by value, because the step runs after this function has returned.
Part Filling(ui::Shape shape, Color color, float fill, ui::FillDirection direction) {
    return Part{"Fill"}.Add<ui::Image>([=](ui::Image& image) {
        image.artwork = shape;
        image.color = color;
        image.fillDirection = direction;
        image.SetFill(fill);
    });
}

}  // namespace

Part Display(std::string text) {
    return Text(std::move(text), theme::kDisplay);
}

Part Title(std::string text) {
    return Text(std::move(text), theme::kTitle);
}

Part Heading(std::string text) {
    return Text(std::move(text), theme::kHeading);
}

Part Label(std::string text) {
    return Text(std::move(text), theme::kLabel);
}

Part Caption(std::string text) {
    return Text(std::move(text), theme::kCaption, theme::kQuietInk);
}

Part Paragraph(std::string text) {
    // Text has already set Shrink, so this step has to come after it to put Wrap in its place.
    return Text(std::move(text), theme::kBody, theme::kQuietInk).Wide().Do([](Object& object) {
        object.Get<ui::Text>()->SetOverflow(ui::Overflow::Wrap);
    });
}

Part Glyph(ui::Icon icon, float size, Color color) {
    return Image({icon, size}).Named("Glyph").Tint(color);
}

Part Image(ui::Artwork artwork) {
    // Read before the artwork is moved from in the next statement.
    const Vec2 size = artwork.nativeSize;
    return Part{"Image"}.On(std::move(artwork)).PassThrough().Size(size.x, size.y);
}

Part Emblem(ui::Icon icon, Color color, float size) {
    constexpr float kGlyphShare = 0.58f;
    const ui::Shape disc{.radius = ui::Shape::kRound,
                         .fill = color.WithAlpha(0.2f),
                         .outlineWidth = 1.5f,
                         .outline = color.WithAlpha(0.5f)};
    // The glyph takes 0.58 of the disc, so an emblem of 52 holds a glyph of about 30.
    return Image({disc, Vec2{size}}).Named("Emblem").With({Glyph(icon, size * kGlyphShare, color)}).About("Glyph");
}

Part Bar(Color color, float fill) {
    constexpr ui::Shape kDomed{.radius = ui::Shape::kRound, .bottomTint = kWhite.Shaded(0.8f)};
    const Part filling = Filling(kDomed, color, fill, ui::FillDirection::Right).Stretch(2.f);
    return Part{"Bar", {filling}}.On(theme::kTrack).PassThrough().About("Fill").Size(200.f, 16.f);
}

Part Ring(Color color, float size, float fill) {
    // The line grows with the ring: a size of 96 makes it 8 wide. Groove and filling use the same
    // shape, so their lines are equally wide.
    const ui::Shape ring{.radius = ui::Shape::kRound, .fill = kTransparent, .outlineWidth = size / 12.f};
    const Part filling = Filling(ring, color, fill, ui::FillDirection::Clockwise);
    return Part{"Ring", {filling}}.On(ring).Tint(theme::kHairline).PassThrough().About("Fill").Size(size);
}

Part Badge(std::string text, Color color) {
    constexpr ui::Font kFont{13.f, ui::Weight::ExtraBold, 0.04f};
    const Part pill = Row({Text(std::move(text), kFont, theme::kDarkInk)}).Named("Badge").On(theme::kPill);
    return pill.Tint(color).PassThrough().Pad({10.f, 0.f}).Height(24.f);
}

Part Counter(ui::Icon icon, Color color, std::string value) {
    const Part plate = Plate({Glyph(icon, 28.f, color), Heading(std::move(value))}).Named("Counter");
    return plate.Pad({12.f, 0.f, theme::kGap, 0.f}).Height(theme::kLeastTouchSize);
}

Part KeyCap(std::string_view key) {
    constexpr float kSide = 24.f;
    constexpr ui::Shape kCap{.radius = 6.f,
                             .fill = theme::kInk,
                             .bottomTint = {0.74f, 0.78f, 0.85f, 1.f},
                             .haloWidth = 4.f,
                             .halo = theme::kNight.WithAlpha(0.5f)};
    const Part legend = Text(std::string{key}, {13.f, ui::Weight::ExtraBold}, theme::kDarkInk);
    const Part cap = Row({legend}).Named("KeyCap").On(kCap).PassThrough().Height(kSide);
    // One byte gives a square of 24, while a legend such as "Esc" is as wide as its text with 7 on
    // either side. The size counts bytes, so a single character that takes several in UTF-8 gets
    // the padded form too.
    return key.size() == 1 ? cap.Width(kSide) : cap.Pad({7.f, 0.f});
}

Part Toast(std::string text, ui::Icon icon, Color color) {
    const Part plate = Plate({Glyph(icon, 24.f, color), Label(std::move(text))}).Named("Toast");
    return plate.Height(theme::kLeastTouchSize).PopsIn();
}

Part Highlight() {
    return Part{"Highlight"}.On(theme::kHighlight).PassThrough().Stretch();
}

}  // namespace content::screens
