/*
 * Builds the containers that other parts are put into, from rows, grids and scrolling lists up to
 * panels and dialogs, and also the basic text part. Boxes that fit their content start from one
 * helper, and panels, cards and plates are rows or columns with a surface, padding and gap set on
 * top. A later setting takes the place of an earlier one, which is how a dialog gets wider padding
 * than the panel it starts from.
 */
#include "content/screens/kit/kit.h"

namespace content::screens {

using namespace engine;

namespace {

Part Hugging(std::string name) {
    return Part{std::move(name)}.Size(0.f).Do(
        [](Object& object) { ui::Box::Of(object).SetSizing(ui::Sizing::Hug, ui::Sizing::Hug); });
}

Part Stack(std::string name, ui::Axis axis, Parts children) {
    return Hugging(std::move(name))
        .Do([axis](Object& object) { object.Add<ui::Stack>(axis, theme::kGap); })
        .With(std::move(children));
}

/// Lies along the right or the bottom edge.
Part ScrollThumb(ui::Axis axis) {
    constexpr float kThickness = 4.f;
    const Part thumb = Part{"Thumb"}.On(theme::kPill).Tint(theme::kInk.WithAlpha(0.3f)).PassThrough();
    // The length along the scroll axis is left at 0 here, since the thumb is handed to the scroll
    // view in ScrollList.
    return axis == ui::Axis::Vertical ? thumb.Size(kThickness, 0.f).Pin(ui::kMidRight, {})
                                      : thumb.Size(0.f, kThickness).Pin(ui::kBottom, {});
}

}  // namespace

Part Row(Parts children) {
    return Stack("Row", ui::Axis::Horizontal, std::move(children));
}

Part Column(Parts children) {
    return Stack("Column", ui::Axis::Vertical, std::move(children));
}

Part Grid(int columns, Vec2 cellSize, Parts children) {
    const auto setUp = [=](ui::Grid& grid) {
        grid.columns = columns;
        grid.cellSize = cellSize;
    };
    return Hugging("Grid").Add<ui::Grid>(setUp).Gap(theme::kGap).With(std::move(children));
}

Part Spacer() {
    return Part{"Spacer"}.Wide().Tall();
}

Part ScrollList(ui::Axis axis, Parts children) {
    const bool isVertical = axis == ui::Axis::Vertical;
    // A vertical list is anchored to both upper corners, so it spans the width of the view and
    // grows in height with its items. A horizontal one is anchored along the left edge and has the
    // two swapped.
    const auto spanView = [isVertical](Object& object) {
        ui::Box& box = ui::Box::Of(object).Pin(ui::kTopLeft);
        if (isVertical) box.SetAnchors(ui::kTopLeft, ui::kTopRight).SetSizing(ui::Sizing::Anchored, ui::Sizing::Hug);
        if (!isVertical) box.SetAnchors(ui::kBottomLeft, ui::kTopLeft).SetSizing(ui::Sizing::Hug, ui::Sizing::Anchored);
    };
    // The padding leaves room for the thumb, and for an item that grows or glows.
    const ui::Insets padding = isVertical ? ui::Insets{4.f, 4.f, theme::kGap, 4.f} : ui::Insets{theme::kGap};
    const Part content = Stack("Content", axis, std::move(children)).Do(spanView).Pad(padding);
    const auto setUp = [axis](ui::ScrollView& view) {
        view.axis = axis;
        // The indices follow the order given to With below: the content first, then the thumb.
        view.content = view.Self().Child(0).Get<ui::Box>();
        view.thumb = view.Self().Child(1).Get<ui::Box>();
    };
    return TouchArea("List")
        .With({isVertical ? content.Gap(theme::kTightGap) : content, ScrollThumb(axis)})
        .Add<ui::Mask>()
        .Add<ui::ScrollView>(setUp)
        .Wide()
        .Tall();
}

Part Panel(Parts children) {
    return Column(std::move(children)).Named("Panel").On(theme::kPanel).Pad(theme::kPadding).Align(ui::kTop);
}

Part Card(Parts children) {
    return Column(std::move(children)).Named("Card").On(theme::kCard).Pad(theme::kGap).Gap(theme::kTightGap);
}

Part Plate(Parts children) {
    const Part ground = Row({}).Named("Plate").On(theme::kPlate).PassThrough();
    return ground.Pad({theme::kGap, theme::kTightGap}).Gap(theme::kTightGap).With(std::move(children));
}

Part Veil(Parts children) {
    return Part{"Veil", std::move(children)}.On({}).Tint(theme::kVeil).Stretch();
}

Part Dialog(std::string title, Parts children, float width) {
    constexpr float kPadding = 32.f;
    const Part underline = Part{"Underline"}.On(theme::kPill).Tint(theme::kAccent).Size(48.f, 4.f);
    // The title is copied here, because it is moved from at the end, where it names the whole
    // dialog.
    const Part head = Column({Title(title).Wide().Align(ui::kCenter), underline}).Gap(theme::kTightGap).Wide();
    // The head goes in first, so that it stands above the given children. A width of 880 leaves
    // them 816 between the paddings of 32.
    const Part panel = Panel({head}).With(std::move(children)).Pad(kPadding).Gap(theme::kPadding).Width(width);
    // The veil is the outermost part, so a caller that hides or binds the dialog takes in the veil
    // along with the panel.
    return Veil({panel.On(theme::kDialog).PopsIn()}).Named(std::move(title));
}

Part Divider() {
    return Part{"Divider"}.On({}).Tint(theme::kHairline).PassThrough().Wide().Height(1.f);
}

Part Text(std::string text, const ui::Font& font, Color color) {
    // The font is copied into the step, so a caller may pass a temporary. The step copies the text
    // and does not move it out, so that one Part can be built more than once.
    return Hugging("Text").Do([=, text = std::move(text)](Object& object) {
        ui::Text& component = object.Add<ui::Text>(text, font, color);
        component.SetOverflow(ui::Overflow::Shrink);
        component.align = ui::kMidLeft;
    });
}

}  // namespace content::screens
