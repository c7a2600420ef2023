/*
 * Keeps the tree of objects: a parent owns its children, and at the top are the stages that World
 * owns. An object stores its local pose, while the world pose is a cache that MarkMoved makes
 * stale down the tree and UpdateWorldPose works out again. Changes that bear on whether components
 * run go to World, and news of moves, layers and parents reaches them through Notify. The free
 * functions at the end create, find and doom objects by way of World.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/hook_calls.h"
#include "engine/scene/internal/world.h"
#include "engine/scene/layers.h"

namespace engine {

using detail::World;

std::string Object::Path() const {
    return parent && !parent->isStage ? parent->Path() + '/' + name : name;
}

Object& Object::SetTag(Symbol value) {
    tag = value;
    return *this;
}

Object& Object::SetLayer(int value) {
    // Checked before the value is narrowed to eight bits, where 256 would pass for layer 0.
    if (value < 0 || value >= layers::kCount) throw std::out_of_range(fmt::format("There is no layer {}", value));
    if (std::exchange(layer, static_cast<std::uint8_t>(value)) != value)
        Notify(Hook::LayerChanged, &Component::OnLayerChanged);
    return *this;
}

Object& Object::SetActive(bool value) {
    activeItself = value;
    World::Get().RefreshTree(*this);
    return *this;
}

Object& Object::Root() {
    // Must not be asked of a stage, which has no parent.
    return parent->isStage ? *this : parent->Root();
}

Object& Object::Stage() {
    return *Root().parent;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent && newParent->IsInside(*this)) {
        throw std::invalid_argument(fmt::format("{} cannot become a child of {}", Path(), newParent->Path()));
    }
    // Without a new parent the object becomes a root of the stage it is on, so a kept object stays
    // kept.
    MoveUnder(newParent ? *newParent : Stage(), keep);
}

void Object::MoveUnder(Object& newParent, Keep keep) {
    if (retired || &newParent == parent) return;
    // Both world poses are read while the object still hangs from its old parent.
    if (keep == Keep::WorldPose) local = WorldPose().RelativeTo(newParent.WorldPose());
    newParent.children.push_back(Detach());
    parent = &newParent;
    MarkMoved();
    VisitTree(Search::InactiveToo, [](Object& object) { object.Notify(Hook::Reparented, &Component::OnReparented); });
    World::Get().RefreshTree(*this);
}

// The caller owns what is returned, and the parent field still names the old parent until the
// caller sets it.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

int Object::SiblingIndex() const {
    int index = parent->ChildCount() - 1;  // from the back, where the objects are that come and go
    while (&parent->Child(index) != this) --index;
    return index;
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    // With the object taken out the count is one lower: among four children, an index of 9 is
    // clamped to 3, the last place.
    parent->children.insert(parent->children.begin() + Clamp(index, 0, parent->ChildCount()), std::move(self));
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    Object& child = *children.emplace_back(std::unique_ptr<Object>{new Object{std::move(childName)}});
    child.parent = this;
    child.active = active;
    child.layer = layer;
    return child.SetLocalPose({localPosition, Normalized(localRotation)});
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> all;
    all.reserve(children.size());
    for (const auto& child : children) all.emplace_back(*child);
    return all;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // If the rest of the path is not found here, the search goes on, as a sibling may have the
        // same name.
        if (const Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::FindInTree(std::string_view wantedName) {
    return FindInTreeIf(Search::InactiveToo, [&](const Object& object) { return object.name == wantedName; });
}

Object& Object::SetLocalPose(const Pose& pose) {
    // One test for all ten numbers: infinity times zero is not a number, and that survives any sum.
    const Quat& q = pose.rotation;
    const Vec3 sum = pose.position + pose.scale + Vec3{q.x, q.y, q.z};
    // A finite sum gives zero here. Compiler options that assume finite math could remove this
    // test.
    if ((sum.x + sum.y + sum.z + q.w) * 0.f != 0.f) [[unlikely]] {
        log::Error("{}: refused a pose that is not finite", Path());
        return *this;
    }
    local = pose;
    MarkMoved();
    return *this;
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(parent->isStage ? position : parent->PointToLocal(position));
}

Object& Object::SetRotation(Quat rotation) {
    return SetLocalRotation(Inverse(parent->Rotation()) * rotation);
}

Object& Object::SetPositionAndRotation(Vec3 position, Quat rotation) {
    return SetLocalPose(
        {parent->PointToLocal(position), Normalized(Inverse(parent->Rotation()) * rotation), local.scale});
}

void Object::TurnAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = AroundAxis(worldAxis, degrees);
    // Half a turn about a vertical axis through the origin takes an object from (2, 0, 0) to (-2,
    // 0, 0), and its own rotation turns along.
    SetPositionAndRotation(worldPoint + turn * (Position() - worldPoint), turn * Rotation());
}

Object& Object::LookAt(Vec3 worldPoint, Vec3 up) {
    return Near(worldPoint, Position()) ? *this : SetRotation(LookRotation(worldPoint - Position(), up));
}

void Object::UpdateWorldPose() const {
    world = parent->isStage ? local : parent->WorldPose() * local;
    worldIsStale = false;
}

void Object::MarkMoved() {
    // If this object is stale, so is what lies below it, because working out a child's pose first
    // brings its parent up to date. Moves with no read between them therefore cause one OnMoved.
    if (std::exchange(worldIsStale, true)) return;
    Notify(Hook::Moved, &Component::OnMoved);
    for (const auto& child : children) child->MarkMoved();
}

void Object::Notify(Hook hook, void (Component::*call)()) {
    if (!HasHook(hook)) return;
    // By index, as a hook may attach a component and make the vector grow.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.Has(hook) && component.created) Guarded(component, [&] { (component.*call)(); });
    }
}

void Object::Attach(std::unique_ptr<Component> component, const detail::ComponentClass& componentClass) {
    component->object = this;
    component->componentClass = &componentClass;
    hooks |= componentClass.hooks;
    // Comes last: Refresh reads the fields set above, and on an active object it may run the
    // create and enable hooks at once.
    World::Get().Refresh(*components.emplace_back(std::move(component)));
}

bool Object::Send(Symbol message, const MessageArgument& argument) {
    bool handled = false;
    // A handler that switches the object off ends the delivery to further components, and
    // components attached by a handler do not get this message.
    for (std::size_t i = 0, count = components.size(); i < count && active; ++i) {
        const Component& component = *components[i];
        for (const Component::MessageHandler& handler : component.messageHandlers) {
            if (handler.name != message) continue;
            handled = true;
            Guarded(component, [&] { handler.call(argument); });
        }
    }
    return handled;
}

Object& CreateObject(std::string name, Vec3 position, Quat rotation) {
    return World::Get().SceneStage().AddChild(std::move(name), position, rotation);
}

void Destroy(Ref<Object> object, float afterSeconds) {
    if (object) World::Get().Doom(*object, afterSeconds);
}

void KeepAcrossLoads(Object& object) {
    World::Get().KeepAcrossLoads(object);
}

Ref<Object> FindObjectIf(Search search, const std::function<bool(Object&)>& test) {
    // The workshop is left out, so what is built there is not found until it moves to one of these
    // stages.
    for (Object* stage : {&World::Get().SceneStage(), &World::Get().KeptStage()}) {
        const auto skippingStage = [&](Object& object) { return &object != stage && test(object); };
        if (Object* found = stage->FindInTreeIf(search, skippingStage)) return found;
    }
    return {};
}

Ref<Object> FindObject(std::string_view name, Search search) {
    return FindObjectIf(search, [&](const Object& object) { return object.Name() == name; });
}

std::vector<Ref<Object>> FindTagged(Symbol tag) {
    std::vector<Ref<Object>> all;
    FindObjectIf(Search::ActiveOnly, [&](Object& object) {
        if (object.Tag() == tag) all.emplace_back(object);
        // Refusing a match keeps the search going, so that it collects further ones.
        return false;
    });
    return all;
}

}  // namespace engine
