#pragma once

#include "engine/ui/box.h"

namespace engine::ui {

/// Places the children of its object that are switched on, have a box and do not float. Set the fields when authoring.
class Layout : public Component, public Content {
public:
    Insets padding;
    /// Where the children go when there is room to spare.
    Vec2 align = kCenter;

protected:
    /// Calls `visit(Box&)` for each child that it places.
    template <class Visit>
    void ForEachItem(Visit&& visit) const;
    static float WidthOf(Box& item) { return item.MeasureWidth(); }
    static float HeightOf(Box& item, float width) { return item.MeasureHeight(width); }
    /// `rect` is in the space of the layout's object.
    void Put(Box& item, const Rect& rect) const { item.Put(rect, outerRect); }

private:
    friend class Box;

    /// Calls `Put` for each item.
    virtual void Arrange(const Rect& room) = 0;
    static Box* ItemOf(Object& child);

    Rect outerRect;
};

enum class Axis : std::uint8_t { Horizontal, Vertical };

/// A row from left to right, or a column from top to bottom. Along it, the children that fill share equally what the
/// others leave; across it, they take all the room.
class Stack final : public Layout {
public:
    explicit Stack(Axis along = Axis::Vertical, float spacing = 0.f) : axis(along), gap(spacing) {}

    float WantedWidth() override;
    float WantedHeight(float width) override;

    Axis axis;
    float gap;

private:
    void Arrange(const Rect& room) override;
    /// What each child that fills gets of `room`, given how long `lengthOf(item)` says that the others are.
    template <class Length>
    float FillShare(float room, Length lengthOf) const;
    /// Calls `visit(Box&, Vec2 size)` for each child, in a room of that size.
    template <class Visit>
    void ForEachSized(Vec2 room, Visit visit) const;
};

/// Cells of one size, from left to right and then downwards.
class Grid final : public Layout {
public:
    float WantedWidth() override;
    float WantedHeight(float width) override;

    Vec2 cellSize{100.f, 100.f};
    Vec2 gap;
    /// 0 for as many as fit.
    int columns = 0;

private:
    void Arrange(const Rect& room) override;
    Int2 CellCounts(float width) const;
    Vec2 Extent(Int2 counts) const;
};

template <class Visit>
void Layout::ForEachItem(Visit&& visit) const {
    for (int i = 0; i < Self().ChildCount(); ++i) {
        if (Box* item = ItemOf(Self().Child(i))) visit(*item);
    }
}

}  // namespace engine::ui
