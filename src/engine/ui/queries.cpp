/*
 * Answers what a player can see and press, and reports faults in the layout. The answers rest on
 * the clip, opacity and blocking that an object inherits, and on hit tests at single pixels. For
 * the layout check, `UncoveredItems` gathers the texts and controls in view; `FindFault` then
 * looks at each alone and `Collide` at each pair.
 */
#include "engine/ui/queries.h"

#include "engine/host/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/internal/walk.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

/// The middle first; the rest find a large pad whose middle is under a button.
constexpr std::array<Vec2, 5> kProbes{kCenter, {0.25f, 0.75f}, {0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}};
// How far a rectangle may stick out, or two may overlap, before it counts as a fault.
constexpr float kTolerance = 1.f;  // pixels

Ref<Text> VisibleTextOn(Object& object, const Inherited& inherited) {
    const Ref<Text> text = object.Get<Text>();
    // Both opacities multiply: a group at 0.2 with a text at 0.2 gives 0.04, which is below the
    // limit.
    const bool isVisible = text && text->IsEnabled() && inherited.opacity * text->color.a >= kLeastVisibleOpacity &&
                           text->ScreenRect().Overlaps(inherited.clip);
    return isVisible ? text : nullptr;
}

/// A text or a control, for the layout check.
struct Item {
    Object* object;
    // Not cut by masks, to check whether it fits its surroundings.
    Rect whole;
    // What the masks leave of it, to check for covers and overlaps.
    Rect seen;
};

bool Encloses(const Rect& outer, const Rect& inner) {
    // The intersection equals `inner` only if nothing of it is cut off. With an outer edge at 100,
    // an inner edge at 100.5 passes and one at 102 does not.
    return outer.Grown(kTolerance).Intersection(inner) == inner;
}

/// Whether something that is no control lies over the middle of an item: a dialog, or its veil.
bool IsCovered(const Item& item, std::span<Object* const> inFront) {
    const auto covers = [&](Ref<Object> hit) {
        // `HitTestAll` also returns what lies behind the item, so a hit counts only if the walk
        // met it earlier. Hits that belong to a control are left to `Collide`.
        return !hit->IsInside(*item.object) && !hit->GetInParents<Control>() &&
               std::ranges::find(inFront, hit.Pointer()) != inFront.end();
    };
    return std::ranges::any_of(HitTestAll(item.seen.Center()), covers);
}

std::vector<Item> UncoveredItems() {
    std::vector<Item> items;
    std::vector<Object*> inFront;
    WalkFrontToBack([&](Object& object, const Inherited& inherited) {
        const auto add = [&](const Rect& rect) {
            const Item item{&object, rect, rect.Intersection(inherited.clip)};
            if (!item.seen.IsEmpty() && !IsCovered(item, inFront)) items.push_back(item);
        };
        if (const Ref<Text> text = VisibleTextOn(object, inherited)) add(text->ScreenRect());
        if (object.Get<Control>() && inherited.opacity >= kLeastVisibleOpacity) add(Box::Of(object).ScreenRect());
        // Added after the object's own items are checked, so that `inFront` holds only what came
        // before it.
        inFront.push_back(&object);
        return false;
    });
    return items;
}

/// The row, column or grid that places the object, if one does.
Object* ArrangerOf(Object& object) {
    const Ref<Object> parent = object.Parent();
    return parent && parent->Get<Layout>() && !Box::Of(object).IsFloating() ? parent.Pointer() : nullptr;
}

std::optional<std::string> FindFault(const Item& item) {
    Object& object = *item.object;
    // Under a mask, as in a list that scrolls, content may lie beyond the screen.
    if (!object.GetInParents<Mask>() && !Encloses({{}, screen::Size()}, item.whole)) return "runs off the screen";
    // Tells only on texts, since for a control `whole` is this same box.
    if (!Encloses(Box::Of(object).ScreenRect(), item.whole)) return "does not fit its box";
    // Climbs through nested layouts and ends at the first object that floats or whose parent has
    // no layout.
    for (Object* holder = ArrangerOf(object); holder; holder = ArrangerOf(*holder)) {
        if (!Encloses(Box::Of(*holder).ScreenRect(), item.whole)) return "sticks out of " + holder->Name();
    }
    return std::nullopt;
}

bool Collide(const Item& a, const Item& b) {
    // A label on its own button overlaps it by design.
    const bool areNested = a.object->IsInside(*b.object) || b.object->IsInside(*a.object);
    return !areNested && a.seen.Grown(-kTolerance).Overlaps(b.seen);
}

}  // namespace

std::optional<Vec2> ReachablePoint(Object& object) {
    const Ref<Box> box = object.Get<Box>();
    if (!box || !object.IsActive()) return std::nullopt;
    const Inherited inherited = Inherited::Of(object);
    const Rect seen = box->ScreenRect().Intersection(inherited.clip);
    if (inherited.opacity < kLeastVisibleOpacity || !inherited.blocksPointer || seen.IsEmpty()) return std::nullopt;

    // Probes are shares of the visible part, not of the whole box: if 200 pixels of the width
    // show, 0.25 lies 50 from their left edge. A hit on a child counts too.
    for (const Vec2& probe : kProbes) {
        const Vec2 pixel = seen.min + seen.Size() * probe;
        if (const Ref<Object> hit = HitTest(pixel); hit && hit->IsInside(object)) return pixel;
    }
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    WalkFrontToBack([&](Object& object, const Inherited& inherited) {
        if (const Ref<Text> text = VisibleTextOn(object, inherited)) texts.push_back(WithoutTags(text->Value()));
        return false;
    });
    // The walk went from front to back, so the result runs from back to front.
    std::ranges::reverse(texts);
    return texts;
}

Ref<Object> FindPressable(std::string_view labelOrName) {
    Ref<Object> found;
    WalkFrontToBack([&](Object& object, const Inherited& inherited) {
        const Ref<Text> text = VisibleTextOn(object, inherited);
        const bool isLabel = text && WithoutTags(text->Value()) == labelOrName;
        if (!isLabel && object.Name() != labelOrName) return false;
        const Ref<Object> handler = FindHandler<PressHandler>(object);
        // A match that cannot be reached, perhaps behind a dialog, does not end the search;
        // another with the same label may follow.
        if (handler && IsReachable(*handler)) found = handler;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<std::string> FindLayoutFaults() {
    const std::vector<Item> items = UncoveredItems();
    std::vector<std::string> faults;
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (const auto fault = FindFault(*item)) faults.push_back(fmt::format("{} {}", item->object->Path(), *fault));
        // Starting after `item` compares each pair once. An item adds at most one fault of its
        // own, but one more for each overlap.
        for (auto other = item + 1; other != items.end(); ++other) {
            if (!Collide(*item, *other)) continue;
            faults.push_back(fmt::format("{} overlaps {}", item->object->Path(), other->object->Path()));
        }
    }
    return faults;
}

}  // namespace engine::ui
