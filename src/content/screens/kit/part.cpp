/*
 * Turns descriptions of screen pieces into objects. A Part holds a name, a few plain fields and a
 * chain of steps; most methods return a copy whose chain has one more step, and AddTo creates the
 * object and runs the chain from the oldest step on. The order of calls therefore matters, since a
 * step finds only what earlier ones have made. Copies share their chain and never alter it, so one
 * part can be built many times.
 */
#include "content/screens/kit/part.h"

#include "engine/ui/entrance.h"

namespace content::screens {

using namespace engine;
using ui::Sizing;

namespace {

/// Gives up stretching along an axis, and sizes the box there in another way.
Part::Step Resize(ui::Axis axis, Sizing sizing, float points = 0.f) {
    return [=, i = static_cast<int>(axis)](Object& object) {
        ui::Box& box = ui::Box::Of(object);
        Rect anchors{box.AnchorMin(), box.AnchorMax()};
        // Both anchors collapse onto the pivot, so the parent's size no longer counts on this
        // axis. Height(16) with a pivot of 0.5 puts both vertical anchors at 0.5 and the size at
        // 16, and leaves the width as it was.
        anchors.min[i] = anchors.max[i] = box.Pivot()[i];
        Vec2 size = box.ExtraSize();
        size[i] = points;
        box.SetAnchors(anchors.min, anchors.max).SetExtraSize(size);
        box.SetSizing(i == 0 ? sizing : box.WidthSizing(), i == 1 ? sizing : box.HeightSizing());
    };
}

}  // namespace

// This first step covers the parent but does not set the box floating, as the Stretch method does,
// so a row or column can still arrange it.
Part::Part(std::string objectName, Parts children)
    : name(std::move(objectName)), build(std::make_shared<Step>([](Object& it) { ui::Box::Of(it).Stretch(); })) {
    if (!children.empty()) *this = With(std::move(children));
}

Object& Part::AddTo(Object& parent) const {
    // Stays off until every step has run, so that nothing in it is active half built. A hidden
    // part is simply left off.
    Object& object = parent.AddChild(name).SetActive(false);
    (*build)(object);
    return object.SetActive(!hidden);
}

void Part::BuildOn(Object& object) const {
    (*build)(object);
    // Only ever switches off; switching on is left to the caller.
    if (hidden) object.SetActive(false);
}

Part Part::Do(Step step) const {
    Part longer = *this;
    // Holds the old chain by shared pointer, so the part that it was called on still builds as
    // before.
    longer.build = std::make_shared<Step>([before = build, step = std::move(step)](Object& object) {
        (*before)(object);
        step(object);
    });
    return longer;
}

Part Part::Width(float points) const {
    return Do(Resize(ui::Axis::Horizontal, Sizing::Anchored, points));
}

Part Part::Height(float points) const {
    return Do(Resize(ui::Axis::Vertical, Sizing::Anchored, points));
}

Part Part::Wide() const {
    return Do(Resize(ui::Axis::Horizontal, Sizing::Fill));
}

Part Part::Tall() const {
    return Do(Resize(ui::Axis::Vertical, Sizing::Fill));
}

Part Part::Pin(Vec2 place, Vec2 inset) const {
    // Only an edge at exactly 1 flips the sign. An inset of {-18, 0} at the middle right becomes
    // 18, which leads outwards past the right edge.
    const Vec2 inwards{place.x == 1.f ? -1.f : 1.f, place.y == 1.f ? -1.f : 1.f};
    return Do([=](Object& object) { ui::Box::Of(object).Pin(place, inset * inwards).SetFloating(true); });
}

Part Part::Pin(Vec2 place) const {
    // An axis on which the place is centred gets 0, and any other the margin, so the centre itself
    // has no inset.
    return Pin(place, Vec2{glm::notEqual(place, ui::kCenter)} * theme::kMargin);
}

Part Part::Stretch(ui::Insets margin) const {
    return Do([=](Object& object) { ui::Box::Of(object).Stretch(margin).SetFloating(true); });
}

Part Part::With(Parts children) const {
    return Do([children = std::move(children)](Object& object) {
        for (const Part& child : children) child.AddTo(object);
    });
}

Part Part::Pad(ui::Insets padding) const {
    return Do([=](Object& object) { Find<ui::Layout>(object, {})->padding = padding; });
}

Part Part::Gap(float points) const {
    return Do([=](Object& object) {
        const Ref<ui::Layout> layout = Find<ui::Layout>(object, {});
        // A layout that is neither a stack nor a grid is left unchanged.
        if (const Ref<ui::Stack> stack = layout.As<ui::Stack>()) stack->gap = points;
        if (const Ref<ui::Grid> grid = layout.As<ui::Grid>()) grid->gap = Vec2{points};
    });
}

Part Part::Align(Vec2 place) const {
    return Do([=](Object& object) {
        // Only a text on the object itself counts. A Button has its text in a child, so there
        // Align moves the contents of the row.
        const Ref<ui::Text> text = object.Get<ui::Text>();
        (text ? text->align : Find<ui::Layout>(object, {})->align) = place;
    });
}

Part Part::On(ui::Artwork background) const {
    return Do([background = std::move(background)](Object& object) {
        if (!object.Get<ui::Image>()) object.Add<ui::Image>();
        object.Get<ui::Image>()->artwork = background;
    });
}

Part Part::Tint(Color color) const {
    // The subject is copied now, so About must be called before Tint.
    return Do([color, subject = subject](Object& object) { Find<ui::Graphic>(object, subject)->color = color; });
}

Part Part::Shadowed() const {
    return Do([](Object& object) {
        // Reaches the texts present at this point, hidden ones included, but none that a later
        // With adds.
        for (const auto& text : object.GetAllInChildren<ui::Text>(Search::InactiveToo)) {
            text->shadow = theme::kTextShadow;
        }
    });
}

Part Part::PopsIn() const {
    return Add<ui::Group>().Add<ui::Entrance>();
}

Part Part::PassThrough() const {
    return Do([](Object& object) {
        for (const auto& graphic : object.GetAllInChildren<ui::Graphic>(Search::InactiveToo)) {
            graphic->blocksPointer = false;
        }
    });
}

Part Part::Named(std::string objectName) const {
    Part renamed = *this;
    renamed.name = std::move(objectName);
    return renamed;
}

Part Part::Hidden(bool isHidden) const {
    Part changed = *this;
    changed.hidden = isHidden;
    return changed;
}

Part Part::About(std::string objectName) const {
    Part changed = *this;
    changed.subject = std::move(objectName);
    return changed;
}

Part Part::Disabled(bool isDisabled) const {
    return Do([=](Object& object) { Find<ui::Control>(object, {})->SetInteractive(!isDisabled); });
}

Part Part::OnClick(Delegate<> action) const {
    // Throws nothing together by itself: the button component must come from an earlier step.
    return Do([action = std::move(action)](Object& object) { Find<ui::Button>(object, {})->Clicked.Add(action); });
}

Parts Repeat(int count, const std::function<Part(int)>& make) {
    Parts parts;
    // A count of 0 or less gives an empty list.
    for (int index = 0; index < count; ++index) parts.push_back(make(index));
    return parts;
}

Object& AddCanvas(std::string name, int depth) {
    Object& object = CreateObject(std::move(name));
    object.Add<ui::Canvas>().depth = depth;
    return object;
}

}  // namespace content::screens
