#include "game/core/json/describe.h"

#include "engine/ui/box.h"

namespace game::json::detail {
namespace {

using namespace engine;

template <class T>
Type FloatRecord(std::string tag, std::initializer_list<std::pair<std::string_view, float T::*>> members) {
    Record<T> record;
    // The tag is given outright instead of being derived from the C++ name, so moving or renaming
    // the class in C++ does not change it.
    record.Named(std::move(tag));
    for (const auto& [name, member] : members) record.Field(name, member);
    // Finish moves the name and the fields out, so it can be called only on a record that is given
    // up.
    return std::move(record).Finish();
}

/// `StandIn::From` and `StandIn::Original` convert between the two.
template <class T, class StandIn>
Type WrittenAs() {
    // From makes a temporary, so the heap is given it to keep. On the way back the Value must hold
    // a StandIn, since the result of As is used at once.
    return {TagOf(typeid(T)),
            StandInForm{TypeOf<StandIn>,
                        [](const void* place, Heap& heap) { return heap.Keep(StandIn::From(At<T>(place))); },
                        [](void* place, Value standIn) { At<T>(place) = standIn.As<StandIn>()->Original(); }}};
}

struct CenterAndSize {
    Vec3 center;
    Vec3 size;

    static CenterAndSize From(const Bounds& bounds) {
        // Empty bounds are not asked for a center and size; they are written with the default
        // ones.
        return bounds.IsEmpty() ? CenterAndSize{} : CenterAndSize{bounds.Center(), bounds.Size()};
    }
    Bounds Original() const { return Bounds::Around(center, size); }
    static void Describe(Record<CenterAndSize>& record) {
        record.Field("center", &CenterAndSize::center).Field("size", &CenterAndSize::size);
    }
};

struct SignedBits {
    std::int32_t value = 0;

    // The 32 bits stay the same and only their reading changes: a mask with all bits set is
    // written as -1, and Original turns -1 back into all bits.
    static SignedBits From(LayerMask mask) { return {static_cast<std::int32_t>(mask.bits)}; }
    LayerMask Original() const { return {static_cast<std::uint32_t>(value)}; }
    static void Describe(Record<SignedBits>& record) { record.Field("value", &SignedBits::value); }
};

}  // namespace

Type Build(Of<Value>) {
    // The place holds the Value itself, so it is copied whole in both directions. A Ref names its
    // target type here; a Value names none.
    return {TypeOf<PlainObject>().name,
            LinkForm{nullptr, [](const void* place) { return At<Value>(place); },
                     [](void* place, Value value) { At<Value>(place) = value; }},
            Clear<Value>};
}

Type Build(Of<Vec2>) {
    return FloatRecord<Vec2>("engine.Vec2", {{"x", &Vec2::x}, {"y", &Vec2::y}});
}

Type Build(Of<Vec3>) {
    return FloatRecord<Vec3>("engine.Vec3", {{"x", &Vec3::x}, {"y", &Vec3::y}, {"z", &Vec3::z}});
}

Type Build(Of<Vec4>) {
    return FloatRecord<Vec4>("engine.Vec4", {{"x", &Vec4::x}, {"y", &Vec4::y}, {"z", &Vec4::z}, {"w", &Vec4::w}});
}

Type Build(Of<Quat>) {
    return FloatRecord<Quat>("engine.Quat", {{"x", &Quat::x}, {"y", &Quat::y}, {"z", &Quat::z}, {"w", &Quat::w}});
}

Type Build(Of<Color>) {
    return FloatRecord<Color>("engine.Color", {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}});
}

Type Build(Of<Rect>) {
    Record<Rect> record;
    // The floats lie inside the min and max corners, beyond the reach of a member pointer, so
    // lambdas locate them. They must return float&, because Field takes the address of the result.
    record.Field("xMin", [](Rect& rect) -> float& { return rect.min.x; })
        .Field("yMin", [](Rect& rect) -> float& { return rect.min.y; })
        .Field("xMax", [](Rect& rect) -> float& { return rect.max.x; })
        .Field("yMax", [](Rect& rect) -> float& { return rect.max.y; });
    return std::move(record).Finish();
}

Type Build(Of<ui::Insets>) {
    Record<ui::Insets> record;
    // The names map onto two corners: with min at (3, 5), bottom is 5 and left is 3.
    record.Field("bottom", [](ui::Insets& insets) -> float& { return insets.min.y; })
        .Field("left", [](ui::Insets& insets) -> float& { return insets.min.x; })
        .Field("right", [](ui::Insets& insets) -> float& { return insets.max.x; })
        .Field("top", [](ui::Insets& insets) -> float& { return insets.max.y; });
    return std::move(record).Finish();
}

Type Build(Of<Bounds>) {
    return WrittenAs<Bounds, CenterAndSize>();
}

Type Build(Of<LayerMask>) {
    // The tag stays that of LayerMask; SignedBits supplies only the content.
    return WrittenAs<LayerMask, SignedBits>();
}

}  // namespace game::json::detail
