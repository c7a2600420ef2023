#pragma once

#include <concepts>
#include <memory_resource>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/pool/initable.h"
#include "game/core/pool/pool_event_processor.h"
#include "game/core/slow_update_proc.h"

namespace KavoGame::GlobalComponent {

/// Keeps reusable copies of templates for all that the city spawns during play, one pool for each template name. Pools
/// are made on first use, grow by doubling up to a limit, and end with the scene. Once a pool is warm, taking and
/// returning allocate nothing.
class PoolManager final : public engine::Component {
public:
    /// So that others can use it while they are being created.
    static constexpr engine::Order kOrder = engine::Order::Early;
    static constexpr int kDefaultInitialCount = 2;

    using PoolEvent = PoolEventProcessor::PoolEvent;

    class PoolConfig {
    public:
        engine::Template Prefab;
        int InitialCount = kDefaultInitialCount;
        /// How many may be taken at one time.
        int MaximumCount = 100;
        /// The classes whose components get `Init` and `DeInit`, in this order.
        std::vector<std::type_index> InitableComponents;

        /// Holds the free objects.
        engine::Ref<engine::Object> Wrapper() const { return wrapper; }
        int ItemsInUse() const { return itemsInUse; }

    private:
        friend class PoolManager;

        engine::Ref<engine::Object> wrapper;
        int itemsInUse = 0;
        /// The warning for a full pool, made once for the limit that it names.
        std::string fullWarning;
        int fullWarningCount = -1;
    };

    /// A pooled object, named by itself or by one of its components. It may be empty.
    struct Item {
        Item(engine::Ref<engine::Object> pooled) : object(pooled) {}
        Item(engine::Object& pooled) : object(pooled) {}
        Item(const engine::Component& component) : object(component.Self()) {}
        template <std::derived_from<engine::Component> T>
        Item(engine::Ref<T> component) : object(component ? &component->Self() : nullptr) {}

        engine::Ref<engine::Object> object;
    };

    /// Empty when the scene has none.
    static engine::Ref<PoolManager> Instance() { return instance; }

    /// Makes the template's pool, unless there is one of that name. Throws for a name with "(Clone)" in it.
    void InitPoolingPrefab(const engine::Template& prefab, int initialCount = kDefaultInitialCount);
    /// `sample` is a component of a template's prototype.
    void InitPoolingPrefab(const engine::Component& sample, int initialCount = kDefaultInitialCount) {
        InitPoolingPrefab(TemplateOf(sample), initialCount);
    }
    /// The same from a prepared configuration.
    void InitCustomConfig(PoolConfig config);

    /// Takes an object: switched on, without a parent, at the origin, and initialised. The taker then places it.
    /// Empty, with a warning, when the pool is at its limit.
    engine::Ref<engine::Object> GetFromPool(const engine::Template& prefab);
    template <class T>
    engine::Ref<T> GetFromPool(const engine::Template& prefab) {
        return ComponentOf<T>(GetFromPool(prefab));
    }
    /// `sample` is a component of a template's prototype.
    template <std::derived_from<engine::Component> T>
    engine::Ref<T> GetFromPool(const T& sample) {
        return GetFromPool<T>(TemplateOf(sample));
    }

    /// The same from a pool that must exist. Despite the name, the object is initialised.
    engine::Ref<engine::Object> GetFromPoolNotInitable(const std::string& poolName);
    template <class T>
    engine::Ref<T> GetFromPoolNotInitable(const std::string& poolName) {
        return ComponentOf<T>(GetFromPoolNotInitable(poolName));
    }

    // These do nothing, and answer false or an empty template, for an object that is not taken.

    bool ReturnToPool(Item item);
    /// After seconds of game time. The request lapses if the object is returned before then.
    bool ReturnToPoolWithDelay(Item item, float timeDelay);
    /// `poolEvent` runs once, when the object goes back.
    bool AddBeforeReturnEvent(Item item, PoolEvent poolEvent);
    engine::Template PrefabOf(Item item) const;

    /// Logs the objects in use every now and then, and keeps them in `DebugArray`.
    bool IsDebug = false;
    std::vector<engine::Ref<engine::Object>> DebugArray;
    int TotalItemsCount = 0;
    int ItemInUseCount = 0;

private:
    static constexpr float kDebugListingPeriod = 10.f;  // seconds

    /// One use of an object, from its taking to its return.
    struct Take {
        PoolConfig* pool;
        std::uint64_t number;
    };

    struct DebugEntry {
        engine::Ref<engine::Object> object;
        float takenAt;  // seconds since the scene loaded
    };

    void OnCreate() override;
    void OnStep() override;

    static const engine::Template& TemplateOf(const engine::Component& sample);
    template <class T>
    static engine::Ref<T> ComponentOf(engine::Ref<engine::Object> object) {
        return object ? object->Get<T>() : nullptr;
    }

    void CreateItems(const PoolConfig& pool, int count);
    engine::Ref<engine::Object> TakeFreeItem(PoolConfig& pool);
    engine::Ref<engine::Object> TakeFrom(PoolConfig& pool);
    engine::Routine ReturnLater(engine::Ref<engine::Object> object, std::uint64_t takeNumber, float seconds);
    void ListItemsInUse();

    static inline engine::Ref<PoolManager> instance;

    /// The free objects of each pool, by its name.
    std::unordered_map<std::string, std::vector<engine::Ref<engine::Object>>> storage;
    std::unordered_map<std::string, PoolConfig> poolConfigsByName;
    std::pmr::unsynchronized_pool_resource takeMemory;
    std::pmr::unordered_map<engine::Ref<engine::Object>, Take> itemsInUse{&takeMemory};
    std::uint64_t takeCount = 0;
    PoolEventProcessor eventProcessor;
    std::vector<DebugEntry> debugItemsInUse;
    SlowUpdateProc slowUpdateProc{[this] { ListItemsInUse(); }, kDebugListingPeriod};
};

}  // namespace KavoGame::GlobalComponent
