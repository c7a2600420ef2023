/*
 * Carries components through their hooks as objects are switched, moved and destroyed. RefreshTree
 * sets the flags of a whole tree, then lets Refresh compare what a component is with what it
 * should be and call the hooks for the difference. Newly enabled components wait in awaitingStart
 * until RunStarts puts them on the hook lists that Run walks. Destruction has two steps: Doom
 * marks and queues, and DestroyDoomed later runs the hooks through Retire, clears the lists and
 * then frees. That order keeps the plain pointers in the lists valid.
 */
#include "engine/scene/internal/world.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/scene/hook_calls.h"
#include "engine/scene/internal/clock.h"

namespace engine::detail {

World::World() : sceneStage(MakeStage(true)), keptStage(MakeStage(true)), workshop(MakeStage(false)) {}

World& World::Get() {
    static PerRun<World> world;
    return *world;
}

std::unique_ptr<Object> World::MakeStage(bool active) {
    std::unique_ptr<Object> stage{new Object{""}};
    stage->isStage = true;
    stage->active = stage->activeItself = active;
    // UpdateWorldPose reads the parent, which a stage lacks, so a stage counts as up to date from
    // the start.
    stage->worldIsStale = false;
    return stage;
}

Object& World::BuildInWorkshop(const Template& what) {
    Object& root = workshop->AddChild(what.Name());
    what.BuildOn(root);
    root.source = what;
    return root;
}

void World::KeepAcrossLoads(Object& object) {
    if (&object.Stage() != keptStage.get()) object.Root().MoveUnder(*keptStage, Keep::LocalPose);
}

void World::RefreshTree(Object& object) {
    const bool active = object.activeItself && !object.retired && (object.isStage || object.parent->active);
    if (active == object.active) return;

    // Hooks called below may come back here for another tree. That call pushes above this range
    // and cuts the stack back to where it began; the range is read by index because the vector may
    // be reallocated.
    const std::size_t first = switching.size();
    SetActiveFlags(object, active);
    const std::size_t last = switching.size();
    // What comes up first goes down last, so that a disable hook can still use the engine's components.
    std::sort(
        switching.begin() + static_cast<std::ptrdiff_t>(first), switching.end(),
        [active](const Switching& a, const Switching& b) { return active || a.order == b.order ? a < b : b < a; });

    if (!active) {
        for (std::size_t i = first; i < last; ++i) switching[i].component->StopRoutines();
    }
    // Refresh looks at the flags afresh, so a component that an earlier hook has switched back
    // gets no hook for a change that is no longer due.
    for (std::size_t i = first; i < last; ++i) Refresh(*switching[i].component);
    switching.resize(first);
}

void World::SetActiveFlags(Object& object, bool active) {
    object.active = active;
    for (const auto& component : object.components) {
        // The position breaks ties in tree order, both ways: components of orders 1, 2, 1 come up
        // as first, third, second and go down as second, first, third.
        switching.push_back({component->componentClass->order, switching.size(), component.get()});
    }
    for (const auto& child : object.children) {
        if (child->activeItself && !child->retired) SetActiveFlags(*child, active);
    }
}

void World::Refresh(Component& component) {
    const auto isAlive = [&] { return component.object->active && !component.retired; };
    if (!component.created && isAlive()) {
        constexpr int kOrderShift = 56;
        component.created = true;
        // The order fills the top eight bits and a running count the rest, so a component of order
        // 1 created 900th still ranks before one of order 2 created third.
        component.rank = static_cast<std::uint64_t>(component.componentClass->order) << kOrderShift | createdCount++;
        Guarded(component, [&] { component.OnCreate(); });
    }

    const bool shouldRun = component.enabled && isAlive();
    if (shouldRun == component.running) return;
    component.running = shouldRun;
    if (!shouldRun) return Guarded(component, [&] { component.OnDisable(); });

    if (component.started) {
        Enlist(component);
    } else {
        // A component switched off and on again before its start is listed twice; RunStarts skips
        // the second entry because started is set by then.
        awaitingStart.emplace_back(component);
    }
    Guarded(component, [&] { component.OnEnable(); });
}

bool World::IsDoomed(const Component& component) {
    for (const Object* object = component.object; object; object = object->parent) {
        if (object->doomed) return true;
    }
    return component.doomed;
}

void World::RunStarts() {
    // Entries to keep are moved to the front: from A, doomed B and C, B lands in slot 0 and the
    // resize leaves it alone in the list.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < awaitingStart.size(); ++i) {  // the list grows when a start hook spawns something
        Component* component = awaitingStart[i].Pointer();
        if (!component || !component->running || component->started) continue;
        if (IsDoomed(*component)) {
            awaitingStart[kept++] = component;  // it may yet be moved out of the doomed tree
            continue;
        }
        component->started = true;
        Enlist(*component);
        Guarded(*component, [&] { component->OnStart(); });
    }
    awaitingStart.resize(kept);
}

// Adds to joining, not members, because this may be called from a hook while RunList walks over
// members. The listedFor bit prevents a second entry while the first is still there.
void World::Enlist(Component& component) {
    for (const Hook hook : kListedHooks) {
        if (!component.Has(hook) || (component.listedFor & Bit(hook))) continue;
        component.listedFor |= static_cast<std::uint8_t>(Bit(hook));
        lists[static_cast<std::size_t>(hook)].joining.push_back(&component);
    }
}

void World::Run(Hook hook) {
    RunStarts();
    switch (hook) {
        case Hook::Step: return RunList<&Component::OnStep>(hook);
        case Hook::Frame: return RunList<&Component::OnFrame>(hook);
        case Hook::LateFrame: return RunList<&Component::OnLateFrame>(hook);
        case Hook::DebugGui: return RunList<&Component::OnDebugGui>(hook);
        default: throw std::logic_error("This hook is not a phase of the frame");
    }
}

template <void (Component::*kCall)()>
void World::RunList(Hook hook) {
    auto& [members, joining] = lists[static_cast<std::size_t>(hook)];
    const auto byRank = [](const Component* a, const Component* b) { return a->rank < b->rank; };
    for (Component* component : joining) {
        members.insert(std::upper_bound(members.begin(), members.end(), component, byRank), component);
    }
    joining.clear();

    bool anyStopped = false;
    for (Component* component : members) {
        if (component->running) {
            Guarded(*component, [&] { (component->*kCall)(); });
        } else {
            anyStopped = true;
        }
    }
    if (anyStopped) DropStopped(hook);
}

void World::DropStopped(Hook hook) {
    const auto leaves = [hook](Component* component) {
        // The bit goes with the entry, or Enlist would not take the component again.
        if (!component->running) component->listedFor &= static_cast<std::uint8_t>(~Bit(hook));
        return !component->running;
    };
    auto& [members, joining] = lists[static_cast<std::size_t>(hook)];
    std::erase_if(members, leaves);
    std::erase_if(joining, leaves);
}

void World::Doom(Object& object, float afterSeconds) {
    if (afterSeconds > 0.f) {
        timedDooms.push_back({object, Clock::Get().Now() + afterSeconds});
    } else if (!std::exchange(object.doomed, true)) {
        doomedObjects.emplace_back(object);
    }
}

void World::Doom(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.emplace_back(component);
}

// Must not be called from a hook that RunList is running, because Retire erases from the lists it
// walks over.
void World::DestroyDoomed() {
    std::erase_if(timedDooms, [&](const TimedDoom& timed) {
        const bool isDue = Clock::Get().HasReached(timed.due);
        if (isDue && timed.object) Doom(*timed.object, 0.f);
        return isDue || !timed.object;
    });

    while (!doomedObjects.empty() || !doomedComponents.empty()) {  // their hooks may doom more
        const auto objects = std::exchange(doomedObjects, {});
        const auto components = std::exchange(doomedComponents, {});

        std::vector<Object*> trees;
        for (const Ref<Object> object : objects) {
            if (object) trees.push_back(object.Pointer());
        }
        for (const Ref<Component> component : components) {
            if (component) Retire(*component);
        }
        for (Object* tree : trees) tree->retired = true;
        // Called even without trees, because its DropStopped takes the components retired above
        // off the lists before they are freed.
        Retire(trees);

        for (const Ref<Component> component : components) {
            if (component) Free(*component);
        }
        for (const Ref<Object> object : objects) {
            // The pointer that Detach returns is dropped, which frees the tree. A doomed object
            // inside a tree freed earlier in this loop has an empty ref by now.
            if (object) object->Detach();
        }
    }
}

// Runs every disable hook of the trees, then every destroy hook, and leaves nothing that points into them.
void World::Retire(std::span<Object* const> trees) {
    for (Object* tree : trees) RefreshTree(*tree);

    std::vector<Component*> components;
    do {  // a destroy hook may move more into a tree
        components.clear();
        for (Object* tree : trees) {
            tree->VisitTree(Search::InactiveToo, [&](Object& object) {
                object.retired = !object.isStage;
                for (const auto& component : object.components) {
                    if (!component->retired) components.push_back(component.get());
                }
            });
        }
        std::stable_sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
            return a->componentClass->order > b->componentClass->order;
        });
        for (Component* component : components) Retire(*component);
    } while (!components.empty());

    for (const Hook hook : kListedHooks) DropStopped(hook);
}

void World::Retire(Component& component) {
    // Set first: Refresh then sees a component that may not run, and Scheduler::Start refuses
    // routines from its last hooks.
    if (std::exchange(component.retired, true)) return;
    component.StopRoutines();
    Refresh(component);
    if (component.created) Guarded(component, [&] { component.OnDestroy(); });
}

void World::Free(Component& component) {
    Object& object = *component.object;
    std::erase_if(object.components, [&](const auto& owned) { return owned.get() == &component; });
    // Rebuilt from what remains, since another component may share a hook with the one removed.
    object.hooks = 0;
    for (const auto& remaining : object.components) object.hooks |= remaining->componentClass->hooks;
}

void World::Clear(std::span<Object* const> stages) {
    for (Object* stage : stages) stage->activeItself = false;
    Retire(stages);
    for (Object* stage : stages) stage->children.clear();
}

void World::EndScene() {
    Clear(std::array{sceneStage.get(), workshop.get()});
}

void World::EndEverything() {
    // One call for the three stages, so that destroy hooks run by order across them.
    Clear(std::array{sceneStage.get(), keptStage.get(), workshop.get()});
}

}  // namespace engine::detail
