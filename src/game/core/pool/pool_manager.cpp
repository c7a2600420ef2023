/*
 * Lends out copies of templates and takes them back for reuse. A free object is listed in its
 * pool's `storage`, and a taken one in `itemsInUse`, where every take gets a new number. Taking
 * pops a free object, growing the pool if it has none, then detaches it, switches it on and runs
 * `Init`. Returning runs the callbacks, switches it off, runs `DeInit` and parks it under the
 * pool's wrapper. Growth and the limit are worked out from the pool's count of taken objects, so
 * that count must follow every take and return.
 */
#include "game/core/pool/pool_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/ui/box.h"

namespace KavoGame::GlobalComponent {
namespace {

using namespace engine;

void RefuseCopy(const std::string& name) {
    // Pools are found by name, so "Car(Clone)" would otherwise get a pool of its own beside that
    // of "Car".
    if (name.find("(Clone)") != std::string::npos) throw std::invalid_argument("Prefab based objects are only allowed");
}

[[noreturn]] void ThrowNoSuchPool(const std::string& name) {
    throw std::invalid_argument("No such pool named " + name);
}

std::vector<std::type_index> InitableClassesOf(const Template& prefab) {
    std::vector<std::type_index> classes;
    // `IInitable` is polymorphic, so `typeid` on the reference gives the component's concrete
    // class.
    prefab.Prototype().ForEach<IInitable>([&](IInitable& component) { classes.emplace_back(typeid(component)); });
    return classes;
}

void CallInitables(Object& object, const PoolManager::PoolConfig& pool, void (IInitable::*operation)()) {
    // The outer loop runs over the classes, so their order in the list decides the order of the
    // calls. Only an exact class matches, not one derived from it, and a custom configuration with
    // an empty list gets no calls at all.
    for (const std::type_index type : pool.InitableComponents) {
        object.ForEach<IInitable>([&](IInitable& component) {
            if (type == typeid(component)) (component.*operation)();
        });
    }
}

/// An element of the interface keeps its own scale and turn, whatever those of the canvas that it leaves.
void MoveToOrigin(Object& object, Ref<Object> parent) {
    object.SetParent(parent, object.Get<ui::Box>() ? Keep::LocalPose : Keep::WorldPose);
    object.SetPosition(kZero);
}

}  // namespace

void PoolManager::OnCreate() {
    if (!instance) instance = this;
}

void PoolManager::OnStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

void PoolManager::InitPoolingPrefab(const Template& prefab, int initialCount) {
    if (poolConfigsByName.contains(prefab.Name())) return;
    RefuseCopy(prefab.Name());

    PoolConfig config;
    config.Prefab = prefab;
    config.InitialCount = initialCount;
    config.InitableComponents = InitableClassesOf(prefab);
    InitCustomConfig(std::move(config));
}

void PoolManager::InitCustomConfig(PoolConfig config) {
    const std::string name = config.Prefab.Name();
    config.wrapper = Self().AddChild(name + "_Pool").SetPosition(kZero);
    // The list must exist before `CreateItems` looks it up with `at`. The configuration is moved
    // into the map last, once the pool is filled.
    storage.insert_or_assign(name, std::vector<Ref<Object>>{});
    CreateItems(config, config.InitialCount);
    poolConfigsByName.insert_or_assign(name, std::move(config));
}

void PoolManager::CreateItems(const PoolConfig& pool, int count) {
    std::vector<Ref<Object>>& free = storage.at(pool.Prefab.Name());
    // Room for all of them at once, so that returning them allocates nothing.
    const std::size_t holds = free.size() + static_cast<std::size_t>(std::max(pool.itemsInUse + count, 0));
    free.reserve(holds);
    pool.wrapper->ReserveChildren(holds);
    for (int i = 0; i < count; ++i) {
        Object& item = Spawn(pool.Prefab);  // switched on for a moment, so that its create hooks run now
        MoveToOrigin(item, pool.wrapper);
        item.SetActive(false);
        free.emplace_back(item);
        ++TotalItemsCount;
    }
}

const Template& PoolManager::TemplateOf(const Component& sample) {
    RefuseCopy(sample.Self().Name());
    return sample.Self().Source();
}

Ref<Object> PoolManager::GetFromPool(const Template& prefab) {
    // Only the name counts: a template that shares its name with an existing pool is served from
    // that pool.
    auto found = poolConfigsByName.find(prefab.Name());
    if (found == poolConfigsByName.end()) {
        InitPoolingPrefab(prefab);
        found = poolConfigsByName.find(prefab.Name());
    }
    return TakeFrom(found->second);
}

Ref<Object> PoolManager::GetFromPoolNotInitable(const std::string& poolName) {
    const auto found = poolConfigsByName.find(poolName);
    if (found == poolConfigsByName.end()) ThrowNoSuchPool(poolName);
    return TakeFrom(found->second);
}

Ref<Object> PoolManager::TakeFrom(PoolConfig& pool) {
    const Ref<Object> item = TakeFreeItem(pool);
    if (!item) return {};
    MoveToOrigin(*item, nullptr);
    // Recorded before the object is switched on, so that its `Init` can already ask for a delayed
    // return or add a callback, which are refused for an object that is not taken. The pointer to
    // the pool stays valid, because an `unordered_map` does not move its elements.
    itemsInUse.emplace(item, Take{&pool, ++takeCount});
    if (IsDebug) debugItemsInUse.push_back({item, time::SinceSceneLoad()});
    ++pool.itemsInUse;
    item->SetActive(true);
    CallInitables(*item, pool, &IInitable::Init);
    ++ItemInUseCount;
    return item;
}

Ref<Object> PoolManager::TakeFreeItem(PoolConfig& pool) {
    std::vector<Ref<Object>>& free = storage.at(pool.Prefab.Name());
    if (free.empty()) {
        const std::string& name = pool.Prefab.Name();
        if (pool.itemsInUse >= pool.MaximumCount) {
            // A busy fight asks a full pool for effects many times a second: the line is made once.
            if (std::exchange(pool.fullWarningCount, pool.MaximumCount) != pool.MaximumCount) {
                pool.fullWarning = fmt::format("PoolManager: pool, named {0} exceed maximum object count {1}", name,
                                               pool.MaximumCount);
            }
            log::Write(log::Level::Warning, pool.fullWarning);
            return {};
        }
        // Doubles the number in use, up to the limit: 2 taken add 2 more, and 60 of at most 100
        // add 40. Doubling zero adds nothing, so a pool needs an `InitialCount` of at least 1, or
        // its first take throws below.
        CreateItems(pool, std::min(pool.MaximumCount, 2 * pool.itemsInUse) - pool.itemsInUse);
        if (free.empty()) ThrowNoSuchPool(name);
    }
    // The object returned last is taken first.
    const Ref<Object> item = free.back();
    free.pop_back();
    return item;
}

bool PoolManager::ReturnToPool(Item item) {
    const Ref<Object> object = item.object;
    const auto take = itemsInUse.find(object);
    if (!object || take == itemsInUse.end()) return false;
    PoolConfig& pool = *take->second.pool;

    // The callbacks still find the object switched on, in its place and counted as taken.
    eventProcessor.InvokeBeforeReturnToPoolEvents(*object);
    object->SetActive(false);
    --pool.itemsInUse;
    CallInitables(*object, pool, &IInitable::DeInit);

    // Erased by key and not through `take`: a callback or `DeInit` may take other objects, and a
    // rehash would invalidate the iterator.
    itemsInUse.erase(object);
    if (IsDebug) std::erase_if(debugItemsInUse, [&](const DebugEntry& entry) { return entry.object == object; });
    storage.at(pool.Prefab.Name()).push_back(object);
    MoveToOrigin(*object, pool.wrapper);
    --ItemInUseCount;
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(Item item, float timeDelay) {
    const auto take = itemsInUse.find(item.object);
    if (!item.object || take == itemsInUse.end()) return false;
    Run(ReturnLater(item.object, take->second.number, timeDelay));
    return true;
}

// The parameters are passed by value, so the coroutine keeps its own copies through the wait.
Routine PoolManager::ReturnLater(Ref<Object> object, std::uint64_t takeNumber, float seconds) {
    co_await Seconds(seconds);
    // Looked up afresh, since the map may have changed during the wait. If take 7 asked for the
    // return and the object is now out as take 9, the numbers differ and nothing happens.
    const auto take = itemsInUse.find(object);
    // Returned and taken again meanwhile, it belongs to its new taker: a new shot's trace would vanish on the old
    // timer.
    if (take != itemsInUse.end() && take->second.number == takeNumber) ReturnToPool(object);
}

bool PoolManager::AddBeforeReturnEvent(Item item, PoolEvent poolEvent) {
    // A callback added to a free object would wait in its list and run at the end of somebody's
    // later take.
    if (!item.object || !itemsInUse.contains(item.object)) return false;
    eventProcessor.AddBeforeReturnToPoolEvent(*item.object, std::move(poolEvent));
    return true;
}

Template PoolManager::PrefabOf(Item item) const {
    const auto take = itemsInUse.find(item.object);
    return take == itemsInUse.end() ? Template{} : take->second.pool->Prefab;
}

void PoolManager::ListItemsInUse() {
    if (!IsDebug) return;
    DebugArray.clear();
    std::string listing;
    // Covers only takes made while `IsDebug` was on. `DebugArray` is a snapshot, so until the next
    // listing it can name objects that have been returned since.
    for (const auto& [object, takenAt] : debugItemsInUse) {
        DebugArray.push_back(object);
        listing += fmt::format("{:.2f} {}\n", takenAt, object ? object->Path() : "(destroyed)");
    }
    log::Info("{}", listing);
}

}  // namespace KavoGame::GlobalComponent
