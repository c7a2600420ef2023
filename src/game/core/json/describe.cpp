#include "game/core/json/describe.h"

namespace game::json::detail {
namespace {

using namespace engine;

template <class T>
Type FloatRecord(std::string tag, std::initializer_list<std::pair<std::string_view, float T::*>> members) {
    Record<T> record;
    record.Named(std::move(tag));
    for (const auto& [name, member] : members) record.Field(name, member);
    return std::move(record).Finish();
}

/// `StandIn::From` and `StandIn::Original` convert between the two.
template <class T, class StandIn>
Type WrittenAs() {
    return {TagOf(typeid(T)),
            StandInForm{TypeOf<StandIn>,
                        [](const void* place, Heap& heap) { return heap.Keep(StandIn::From(At<T>(place))); },
                        [](void* place, Value standIn) { At<T>(place) = standIn.As<StandIn>()->Original(); }}};
}

struct CenterAndSize {
    Vec3 center;
    Vec3 size;

    static CenterAndSize From(const Bounds& bounds) {
        return bounds.IsEmpty() ? CenterAndSize{} : CenterAndSize{bounds.Center(), bounds.Size()};
    }
    Bounds Original() const { return Bounds::Around(center, size); }
    static void Describe(Record<CenterAndSize>& record) {
        record.Field("center", &CenterAndSize::center).Field("size", &CenterAndSize::size);
    }
};

}  // namespace

Type Build(Of<Value>) {
    return {TypeOf<PlainObject>().name,
            LinkForm{nullptr, [](const void* place) { return At<Value>(place); },
                     [](void* place, Value value) { At<Value>(place) = value; }},
            Clear<Value>};
}

Type Build(Of<Vec3>) {
    return FloatRecord<Vec3>("engine.Vec3", {{"x", &Vec3::x}, {"y", &Vec3::y}, {"z", &Vec3::z}});
}

Type Build(Of<Quat>) {
    return FloatRecord<Quat>("engine.Quat", {{"x", &Quat::x}, {"y", &Quat::y}, {"z", &Quat::z}, {"w", &Quat::w}});
}

Type Build(Of<Bounds>) {
    return WrittenAs<Bounds, CenterAndSize>();
}

}  // namespace game::json::detail
