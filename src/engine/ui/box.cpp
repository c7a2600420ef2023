#include "engine/ui/box.h"

#include "engine/ui/canvas.h"
#include "engine/ui/internal/screen_space.h"
#include "engine/ui/layout.h"

namespace engine::ui {

Box& Box::Of(Object& object) {
    Box* box = object.Get<Box>().Pointer();
    return box ? *box : object.Add<Box>();
}

Box& Box::Pin(Vec2 place, Vec2 offset) {
    return SetAnchors(place, place).SetPivot(place).SetOffset(offset);
}

Box& Box::Stretch(Insets margin) {
    SetSizing(Sizing::Anchored, Sizing::Anchored).SetAnchors(kBottomLeft, kTopRight).SetPivot(kCenter);
    return SetExtraSize(-margin.Total()).SetOffset((margin.min - margin.max) * 0.5f);
}

Box& Box::SetAnchors(Vec2 min, Vec2 max) {
    if (std::exchange(anchors, {min, max}) != Rect{min, max}) Invalidate();
    return *this;
}

Box& Box::SetPivot(Vec2 value) {
    if (std::exchange(pivot, value) != value) Invalidate();
    return *this;
}

Vec2 Box::Offset() {
    Settle();
    return Vec2{Self().LocalPosition()} - anchorPoint;
}

Box& Box::SetOffset(Vec2 offset) {
    Self().SetLocalPosition({anchorPoint + offset, 0.f});
    return *this;
}

Box& Box::SetExtraSize(Vec2 value) {
    if (std::exchange(extraSize, value) != value) Invalidate();
    return *this;
}

Box& Box::SetSizing(Sizing width, Sizing height) {
    sizing[0] = width;
    sizing[1] = height;
    Invalidate();
    return *this;
}

Box& Box::SetFloating(bool value) {
    if (std::exchange(floating, value) != value) Invalidate();
    return *this;
}

Vec2 Box::Size() {
    Settle();
    return size;
}

Rect Box::LocalRect() {
    Settle();
    return SettledRect();
}

Rect Box::ScreenRect() {
    const Rect rect = LocalRect();
    return Placement::Of(Self()).Around(rect);
}

void Box::CoverScreenRect(const Rect& pixels) {
    Settle();
    Self().SetPosition({pixels.min + pixels.Size() * pivot, 0.f});
    SetExtraSize(extraSize + pixels.Size() / Vec2{Self().Scale()} - size);
}

Vec2 Box::FromScreen(Vec2 pixel) {
    Settle();
    return Self().PointToLocal({pixel, 0.f});
}

void Box::Invalidate() {
    for (Ref<Object> object = Self(); object; object = object->Parent()) {
        if (const Ref<Box> box = object->Get<Box>()) box->dirty = true;
    }
}

void Box::OnEnable() {
    knownParent = Self().Parent();
    Invalidate();
}

void Box::OnDisable() {
    Invalidate();
}

void Box::OnReparented() {
    const Ref<Object> parent = Self().Parent();
    const Ref<Object> former = std::exchange(knownParent, parent);
    if (former == parent) return;  // it was an object further up that moved

    if (const Ref<Box> formerBox = former ? former->Get<Box>() : nullptr) formerBox->Invalidate();
    const Ref<Box> parentBox = parent ? parent->Get<Box>() : nullptr;
    anchorPoint = parentBox ? AnchorPointIn(parentBox->SettledRect()) : Vec2{};
    Invalidate();
}

// Layout starts at the canvas or, for a tree that is not under one, at the topmost box.
void Box::Settle() {
    Box* top = this;
    for (Ref<Object> object = Self(); object; object = object->Parent()) {
        if (const Ref<Canvas> canvas = object->Get<Canvas>()) {
            if (dirty) Invalidate();  // a new box cannot tell its parent that it has come
            return canvas->Settle();
        }
        if (const Ref<Box> box = object->Get<Box>()) top = box.Pointer();
    }
    if (dirty) Invalidate();
    top->Hang({});
}

float Box::MeasureWidth() {
    Content* content = sizing[0] == Sizing::Anchored ? nullptr : Self().Get<Content>().Pointer();
    return content ? content->WantedWidth() : extraSize.x;
}

float Box::MeasureHeight(float width) {
    Content* content = sizing[1] == Sizing::Anchored ? nullptr : Self().Get<Content>().Pointer();
    return content ? content->WantedHeight(width) : extraSize.y;
}

Vec2 Box::AnchorPointIn(const Rect& parentRect) const {
    return parentRect.min + parentRect.Size() * glm::mix(anchors.min, anchors.max, pivot);
}

void Box::Hang(const Rect& parentRect) {
    const Vec2 shift = AnchorPointIn(parentRect) - anchorPoint;
    anchorPoint = AnchorPointIn(parentRect);
    if (shift != Vec2{}) Self().SetLocalPosition(Self().LocalPosition() + Vec3{shift, 0.f});

    Vec2 wanted = parentRect.Size() * anchors.Size() + extraSize;
    for (const int axis : {0, 1}) {
        if (sizing[axis] == Sizing::Fill) wanted[axis] = parentRect.Size()[axis];
    }
    if (sizing[0] == Sizing::Hug) wanted.x = dirty ? MeasureWidth() : size.x;
    if (sizing[1] == Sizing::Hug) wanted.y = dirty || wanted.x != size.x ? MeasureHeight(wanted.x) : size.y;
    Resize(wanted);
}

void Box::Put(const Rect& rect, const Rect& parentRect) {
    anchorPoint = AnchorPointIn(parentRect);
    Self().SetLocalPosition({rect.min + rect.Size() * pivot, 0.f});
    Resize(rect.Size());
}

void Box::Resize(Vec2 value) {
    value = glm::max(value, 0.f);
    if (!dirty && value == size) return;
    size = value;
    dirty = false;

    const Rect rect = SettledRect();
    Layout* layout = Self().Get<Layout>().Pointer();
    if (layout) {
        layout->outerRect = rect;
        layout->Arrange(layout->padding.Inside(rect));
    }
    HangChildren(Self(), rect, layout);
}

void Box::HangChildren(Object& object, const Rect& rect, const Layout* layout) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        const Ref<Box> box = child.Get<Box>();
        if (!box) {
            HangChildren(child, {}, nullptr);
        } else if (!layout || !Layout::ItemOf(child)) {
            box->Hang(rect);
        }
    }
}

}  // namespace engine::ui
