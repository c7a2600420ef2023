/*
 * Builds each template's tree in the world's workshop, where it stays inactive, and then moves it
 * under a parent or the scene's stage. That move can run the create and enable hooks, so the name
 * and pose must be set before it. Copies of a `Template` share one definition, and with it one
 * prototype.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/internal/world.h"

namespace engine {
namespace {

using detail::World;

Object& BuildClone(const Template& what) {
    Object& root = World::Get().BuildInWorkshop(what);
    root.SetName(what.Name() + "(Clone)");
    return root;
}

Object& BringIntoPlay(Object& root, Ref<Object> parent) {
    World::Move(root, parent ? *parent : World::Get().SceneStage(), Keep::LocalPose);
    return root;
}

}  // namespace

struct Template::Definition {
    std::string name;
    Builder build;
    // Mutable because the shared definition is const. It is built on first use, and again once the
    // `Ref` has emptied.
    mutable Ref<Object> prototype;
};

Template::Template(std::string name, Builder build)
    : definition(std::make_shared<const Definition>(Definition{std::move(name), std::move(build)})) {}

const Template::Definition& Template::Defined() const {
    if (!definition) throw std::logic_error("Used an empty Template");
    return *definition;
}

const std::string& Template::Name() const {
    return Defined().name;
}

bool Template::operator==(const Template& other) const {
    // Two empty templates are equal; the null checks keep `Name` from throwing when just one is
    // empty.
    return definition == other.definition || (definition && other.definition && Name() == other.Name());
}

Object& Template::Prototype() const {
    if (!Defined().prototype) definition->prototype = World::Get().BuildInWorkshop(*this);
    return *definition->prototype;
}

void Template::BuildOn(Object& root) const {
    Defined().build(root);
}

Object& Spawn(const Template& what, Ref<Object> parent) {
    return BringIntoPlay(BuildClone(what), parent);
}

Object& Spawn(const Template& what, Vec3 position, Quat rotation, Ref<Object> parent) {
    Object& root = BuildClone(what);
    const Pose inWorld{position, Normalized(rotation)};
    // Under an unrotated, unscaled parent at x = 10, a clone wanted at x = 12 gets local x = 2.
    // Its scale stays the builder's.
    const Pose local = parent ? inWorld.RelativeTo(parent->WorldPose()) : inWorld;
    root.SetLocalPose({local.position, local.rotation, root.LocalScale()});
    return BringIntoPlay(root, parent);
}

Object& Place(const Template& what, Ref<Object> parent) {
    return BringIntoPlay(World::Get().BuildInWorkshop(what), parent);
}

}  // namespace engine
