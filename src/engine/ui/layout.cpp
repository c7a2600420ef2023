/*
 * Measures and places children in a stack or a grid. Widths are settled before heights, because a
 * height is measured for a given width. The wanted sizes include the padding, whereas `Arrange`
 * uses its room whole, with y pointing up. A stack's wanted height and its arrangement both take
 * their sizes from `ForEachSized`.
 */
#include "engine/ui/layout.h"

namespace engine::ui {

Box* Layout::ItemOf(Object& child) {
    Box* box = child.IsActiveItself() ? child.Get<Box>().Pointer() : nullptr;
    return box && !box->IsFloating() ? box : nullptr;
}

template <class Length>
float Stack::FillShare(float room, Length lengthOf) const {
    int fillers = 0;
    // The loop takes off one gap per child, which is one too many. Room 100, gap 10, one child of
    // 30 and two that fill: 110 - 40 - 10 - 10 leaves 50, so 25 each.
    room += gap;
    ForEachItem([&](Box& item) {
        const bool fills = (axis == Axis::Horizontal ? item.WidthSizing() : item.HeightSizing()) == Sizing::Fill;
        fillers += fills;
        room -= gap + (fills ? 0.f : lengthOf(item));
    });
    return fillers > 0 ? std::max(room, 0.f) / static_cast<float>(fillers) : 0.f;
}

template <class Visit>
void Stack::ForEachSized(Vec2 room, Visit visit) const {
    // In a column, `filled.x` stays the whole width. In a row it becomes a share, which
    // `FillShare` can work out because it does not ask for the length of a child that fills.
    Vec2 filled = room;
    const auto widthOf = [&](Box& item) { return item.WidthSizing() == Sizing::Fill ? filled.x : WidthOf(item); };
    if (axis == Axis::Horizontal) {
        filled.x = FillShare(room.x, widthOf);
    } else if (room.y < kInfinity) {
        filled.y = FillShare(room.y, [&](Box& item) { return HeightOf(item, widthOf(item)); });
    }
    ForEachItem([&](Box& item) {
        const float width = widthOf(item);
        // An endless height cannot be shared out, so under `WantedHeight` a child that fills
        // counts with its own height.
        const bool fillsHeight = item.HeightSizing() == Sizing::Fill && room.y < kInfinity;
        visit(item, Vec2{width, fillsHeight ? filled.y : HeightOf(item, width)});
    });
}

float Stack::WantedWidth() {
    float sum = -gap;
    float widest = 0.f;
    ForEachItem([&](Box& item) {
        const float width = WidthOf(item);
        sum += width + gap;
        widest = std::max(widest, width);
    });
    return padding.Total().x + (axis == Axis::Horizontal ? std::max(sum, 0.f) : widest);
}

float Stack::WantedHeight(float width) {
    float sum = -gap;
    float tallest = 0.f;
    ForEachSized({width - padding.Total().x, kInfinity}, [&](Box&, Vec2 size) {
        sum += size.y + gap;
        tallest = std::max(tallest, size.y);
    });
    return padding.Total().y + (axis == Axis::Vertical ? std::max(sum, 0.f) : tallest);
}

void Stack::Arrange(const Rect& room) {
    const int along = static_cast<int>(axis);
    float length = -gap;
    ForEachSized(room.Size(), [&](Box&, Vec2 size) { length += size[along] + gap; });

    const float start = room.min[along] + (room.Size()[along] - length) * align[along];
    float passed = 0.f;
    ForEachSized(room.Size(), [&](Box& item, Vec2 size) {
        Vec2 corner = room.min + (room.Size() - size) * align;
        // The first child of a column goes on top: heights 20 and 30 with a gap of 10 make 60, so
        // they start at 40 and 0.
        corner[along] = start + (axis == Axis::Horizontal ? passed : length - passed - size.y);
        Put(item, Rect::FromSize(corner, size));
        passed += size[along] + gap;
    });
}

Int2 Grid::CellCounts(float width) const {
    constexpr float kRoundingSlack = 0.01f;
    int items = 0;
    ForEachItem([&](Box&) { ++items; });
    // A row of n cells has n - 1 gaps: width 320, cells of 100 and gaps of 10 give 330 / 110, so
    // 3.
    const int fitting = FloorToInt((width + gap.x + kRoundingSlack) / (cellSize.x + gap.x));
    const int across = columns > 0 ? columns : Clamp(fitting, 1, std::max(items, 1));
    // Rounds up: 7 items in 3 columns make 3 rows.
    return {across, (items + across - 1) / across};
}

Vec2 Grid::Extent(Int2 counts) const {
    return glm::max(Vec2{counts} * (cellSize + gap) - gap, 0.f);
}

float Grid::WantedWidth() {
    return padding.Total().x + Extent(CellCounts(kInfinity)).x;
}

float Grid::WantedHeight(float width) {
    return padding.Total().y + Extent(CellCounts(width - padding.Total().x)).y;
}

void Grid::Arrange(const Rect& room) {
    const Int2 counts = CellCounts(room.Size().x);
    const Vec2 corner = room.min + (room.Size() - Extent(counts)) * align;
    int index = 0;
    ForEachItem([&](Box& item) {
        // Rows fill from the top: of 7 items in 3 columns, index 4 gets column 1 and row 3 - 1 - 1
        // = 1 from the bottom.
        const Int2 cell{index % counts.x, counts.y - 1 - index / counts.x};
        Put(item, Rect::FromSize(corner + Vec2{cell} * (cellSize + gap), cellSize));
        ++index;
    });
}

}  // namespace engine::ui
