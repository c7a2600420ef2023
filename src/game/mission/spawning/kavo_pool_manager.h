#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace game {

/// The mission mode's pool. It keeps what it has made from each template, and hands out an inactive object again before
/// it makes another: to return an object is to deactivate it. A reused object is as it was left.
class kavoPoolManager final : public engine::Component {
public:
    /// Empty in a scene without a pool.
    static engine::Ref<kavoPoolManager> Instance();

    /// Without a `parent`, a reused object keeps the one that it had.
    engine::Object& InitObject(const engine::Template& kind, engine::Vec3 position,
                               engine::Quat rotation = engine::kNoRotation, engine::Ref<engine::Object> parent = {});
    /// Returns `obj` after `time` seconds, or inside the call for 0. The return lapses if the object has been handed
    /// out again by then.
    void DestroyObject(engine::Ref<engine::Object> obj, float time) { Run(DestroyObj(obj, time)); }
    /// The same, for a caller that runs it itself in order to be able to stop it.
    engine::Routine DestroyObj(engine::Ref<engine::Object> obj, float time);

    /// These destroy a vehicle or a person of the free mode for good. It must be named after its template.
    void RemoveObjCar(engine::Object& obj);
    void RemoveObjEnemy(engine::Object& obj);

private:
    void Remove(engine::Object& obj, std::span<const engine::Template> kinds);

    static inline engine::Ref<kavoPoolManager> instance;

    std::unordered_map<engine::Template, std::vector<engine::Ref<engine::Object>>> pool;
    std::unordered_map<engine::Ref<engine::Object>, int> timesReused;
};

}  // namespace game
