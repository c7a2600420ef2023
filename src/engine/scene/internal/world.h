#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/object.h"

namespace engine::detail {

/// Owns every object, and takes components through their lives: create, enable, start, update, disable, destroy.
///
/// Roots hang from three hidden objects, the stages, so that loading a scene or spawning a template is just the
/// activation of a tree.
class World {
public:
    World();
    static World& Get();

    /// Holds the roots of the current scene.
    Object& SceneStage() { return *sceneStage; }
    /// Holds the roots that survive loads.
    Object& KeptStage() { return *keptStage; }

    /// Builds `what` where it is never active.
    Object& BuildInWorkshop(const Template& what);
    static void Move(Object& object, Object& newParent, Keep keep) { object.MoveUnder(newParent, keep); }
    void KeepAcrossLoads(Object& object);

    /// Brings the active flags at and below `object` in line with the switches, and calls the hooks that follow.
    void RefreshTree(Object& object);
    /// Creates, enables or disables a component, as its switch and its object demand.
    void Refresh(Component& component);

    void RunStarts();
    /// `hook` is step, frame, late frame or debug GUI. Pending starts run first.
    void Run(Hook hook);

    void Doom(Object& object, float afterSeconds);
    void Doom(Component& component);
    /// With `EndScene` and `EndEverything`, the only point at which anything is freed.
    void DestroyDoomed();
    /// Destroys the current scene and leaves its stage inactive, for the next to be built on.
    void EndScene();
    void EndEverything();

private:
    /// The started components that override one hook, by rank. One that stops running is dropped at the next visit.
    struct HookList {
        std::vector<Component*> members;
        std::vector<Component*> joining;
    };

    struct Switching {
        Order order;
        std::size_t position;
        Component* component;

        auto operator<=>(const Switching&) const = default;
    };

    struct TimedDoom {
        Ref<Object> object;
        double due;
    };

    static constexpr std::array kListedHooks{Hook::Step, Hook::Frame, Hook::LateFrame, Hook::DebugGui};

    static std::unique_ptr<Object> MakeStage(bool active);
    static bool IsDoomed(const Component& component);
    void SetActiveFlags(Object& object, bool active);
    void Enlist(Component& component);
    template <void (Component::*kCall)()>
    void RunList(Hook hook);
    void DropStopped(Hook hook);
    void Retire(std::span<Object* const> trees);
    void Retire(Component& component);
    void Free(Component& component);
    void Clear(std::span<Object* const> stages);

    std::unique_ptr<Object> sceneStage;
    std::unique_ptr<Object> keptStage;
    std::unique_ptr<Object> workshop;
    std::array<HookList, kListedHooks.size()> lists;
    std::vector<Ref<Component>> awaitingStart;
    std::vector<Switching> switching;  // a stack: the hooks of one tree may switch another
    std::uint64_t createdCount = 0;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<TimedDoom> timedDooms;
};

}  // namespace engine::detail
