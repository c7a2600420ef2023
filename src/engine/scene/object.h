#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a search looks at inactive objects.
enum class Search { ActiveOnly, InactiveToo };

/// A named node of the scene's tree, with a pose and components. The scene owns it. It is freed only at the end of a
/// frame or on a scene load, so a plain reference is good for the length of a call; keep a `Ref` for anything longer.
class Object final : public Referable {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down to here, joined by "/".
    std::string Path() const;
    Symbol Tag() const { return tag; }
    Object& SetTag(Symbol value);
    int Layer() const { return layer; }
    /// Children that are added later start on this layer too.
    Object& SetLayer(int value);
    /// The template that this was built from, if it is the root of one.
    const Template& Source() const { return source; }

    /// Whether it, and everything above it, is switched on.
    bool IsActive() const { return active; }
    /// The object's own switch.
    bool IsActiveItself() const { return activeItself; }
    /// The create, enable and disable hooks that follow run inside this call.
    Object& SetActive(bool value);

    // The tree

    /// Empty for a root.
    Ref<Object> Parent() const { return parent->isStage ? nullptr : parent; }
    Object& Root();
    /// Makes it the last child of `newParent`, or a root. Throws if `newParent` is inside this object.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);
    /// Whether this is `ancestor` or anywhere below it.
    bool IsInside(const Object& ancestor) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);

    Object& AddChild(std::string childName, Vec3 localPosition = kZero, Quat localRotation = kNoRotation);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Room for this many children, so that objects that come and go under it allocate nothing.
    void ReserveChildren(std::size_t count) { children.reserve(count); }
    /// Throws for an index out of range.
    Object& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A copy of the list, so that the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// Follows a path of names such as "metarig/hips", through inactive objects too.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of that name at or below this one, active or not.
    Ref<Object> FindInTree(std::string_view wantedName);
    /// The first object at or below this one, depth first, for which `test` is true. This object is always tested.
    template <class Test>
    Object* FindInTreeIf(Search search, Test&& test);
    /// Calls `visit` for the same objects in the same order.
    template <class Visit>
    void VisitTree(Search search, Visit&& visit);

    // The pose. A value that is not finite is refused with a logged error.

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    Object& SetLocalPose(const Pose& pose);
    Object& SetLocalPosition(Vec3 position) { return SetLocalPose({position, local.rotation, local.scale}); }
    Object& SetLocalRotation(Quat rotation) {
        return SetLocalPose({local.position, Normalized(rotation), local.scale});
    }
    Object& SetLocalScale(Vec3 scale) { return SetLocalPose({local.position, local.rotation, scale}); }

    const Pose& WorldPose() const {
        if (worldIsStale) UpdateWorldPose();
        return world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Scale() const { return WorldPose().scale; }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 PointToWorld(Vec3 localPoint) const { return WorldPose().Apply(localPoint); }
    Vec3 PointToLocal(Vec3 worldPoint) const { return WorldPose().Unapply(worldPoint); }
    Vec3 DirectionToWorld(Vec3 localDirection) const { return Rotation() * localDirection; }
    Vec3 DirectionToLocal(Vec3 worldDirection) const { return Inverse(Rotation()) * worldDirection; }

    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Turn(Quat rotation) { SetLocalRotation(local.rotation * rotation); }
    void TurnAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    /// Does nothing when the point is where the object is.
    Object& LookAt(Vec3 worldPoint, Vec3 up = kUp);

    // Components. `T` is a class, a base class or an interface; results come in authored order.

    /// On an active object, the create and enable hooks run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    Ref<T> Get() const {
        return First<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    /// Calls `visit(T&)` for each; unlike `GetAll`, it allocates nothing.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const;
    /// These searches include the object itself.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly);
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly);
    template <class T>
    Ref<T> GetInParents() const;
    /// Whether any component here overrides the hook.
    bool HasHook(Hook hook) const { return (hooks & detail::Bit(hook)) != 0; }

    /// Calls the handlers that the components of an active object registered with `Listen`. False if there was none.
    bool Send(Symbol message, const MessageArgument& argument = {});

private:
    friend class detail::World;
    friend struct HookCalls;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    template <class T>
    T* First() const;
    void Attach(std::unique_ptr<Component> component, const detail::ComponentClass& componentClass);
    Object& Stage();
    void MoveUnder(Object& newParent, Keep keep);
    std::unique_ptr<Object> Detach();
    void UpdateWorldPose() const;
    void MarkMoved();
    void Notify(Hook hook, void (Component::*call)());

    Pose local;
    mutable Pose world;
    mutable bool worldIsStale = true;  // when it is, so is every object below
    bool active = false;
    bool activeItself = true;
    bool isStage = false;  // one of the hidden objects that the roots hang from
    bool doomed = false;   // its destruction has been asked for
    bool retired = false;  // its destruction has begun
    std::uint8_t layer = 0;
    std::uint32_t hooks = 0;
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    Symbol tag;
    Template source;
};

/// A new root object of the current scene.
Object& CreateObject(std::string name, Vec3 position = kZero, Quat rotation = kNoRotation);

/// Destroys the object and all below it at the end of the frame in which `afterSeconds` of game time have passed. An
/// empty `Ref` is ignored.
void Destroy(Ref<Object> object, float afterSeconds = 0.f);

/// Lets the tree that `object` is in survive scene loads.
void KeepAcrossLoads(Object& object);

/// The first object of the running game for which `test` is true: the scene's own come first, then those that were
/// kept.
Ref<Object> FindObjectIf(Search search, const std::function<bool(Object&)>& test);
/// These four walk the whole scene, so keep their results. They find active objects only, unless asked.
Ref<Object> FindObject(std::string_view name, Search search = Search::ActiveOnly);
std::vector<Ref<Object>> FindTagged(Symbol tag);
template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly);
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly);

template <class Test>
Object* Object::FindInTreeIf(Search search, Test&& test) {
    if (test(*this)) return this;
    for (std::size_t i = 0; i < children.size(); ++i) {  // by index: `test` may add children
        if (search == Search::ActiveOnly && !children[i]->activeItself) continue;
        if (Object* found = children[i]->FindInTreeIf(search, test)) return found;
    }
    return nullptr;
}

template <class Visit>
void Object::VisitTree(Search search, Visit&& visit) {
    FindInTreeIf(search, [&](Object& object) {
        visit(object);
        return false;
    });
}

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::ClassOf<T>());
    return added;
}

template <class T>
T* Object::First() const {
    for (const auto& component : components) {
        if (T* found = component->As<T>()) return found;
    }
    return nullptr;
}

template <class T, class Visit>
void Object::ForEach(Visit&& visit) const {
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {  // by index: `visit` may add components
        if (T* found = components[i]->As<T>()) visit(*found);
    }
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
    std::vector<Ref<T>> all;
    ForEach<T>([&](T& found) { all.emplace_back(found); });
    return all;
}

template <class T>
Ref<T> Object::GetInChildren(Search search) {
    T* found = nullptr;
    FindInTreeIf(search, [&](Object& object) { return (found = object.First<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(Search search) {
    std::vector<Ref<T>> all;
    VisitTree(search, [&](Object& object) { object.ForEach<T>([&](T& found) { all.emplace_back(found); }); });
    return all;
}

template <class T>
Ref<T> Object::GetInParents() const {
    for (const Object* object = this; object; object = object->parent) {
        if (T* found = object->First<T>()) return found;
    }
    return {};
}

template <class T>
Ref<T> FindComponent(Search search) {
    const Ref<Object> holder = FindObjectIf(search, [](Object& object) { return static_cast<bool>(object.Get<T>()); });
    return holder ? holder->Get<T>() : nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search) {
    std::vector<Ref<T>> all;
    FindObjectIf(search, [&](Object& object) {
        object.ForEach<T>([&](T& found) { all.emplace_back(found); });
        return false;
    });
    return all;
}

}  // namespace engine
