#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "engine/math/rotation.h"

namespace engine {

class Object;

/// A name and a function that builds a tree of objects. It is cheap to copy, and may be empty; using an empty one
/// throws. The name is its identity: templates of one name are equal.
///
///     const Template spark{"Spark", [](Object& root) { root.Add<Light>(); }};
class Template {
public:
    /// Fills in `root`, whose tree stays inactive until the function returns. It must capture only values and `Ref`s.
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    explicit operator bool() const { return definition != nullptr; }
    const std::string& Name() const;
    bool operator==(const Template& other) const;

    /// A tree that is never active, from which to read the template's fields and children without spawning it. It lasts
    /// until the scene ends. Changing it does not change what is spawned.
    Object& Prototype() const;
    /// Builds the template on an object that is not active yet: for one template that extends another.
    void BuildOn(Object& root) const;

private:
    struct Definition;
    const Definition& Defined() const;

    std::shared_ptr<const Definition> definition;
};

/// Builds `what` under the name "<template>(Clone)", with the local pose that its builder gave it. The create and
/// enable hooks run inside this call.
Object& Spawn(const Template& what, Ref<Object> parent = {});
/// The same at a place in the world, where it already is when its hooks run.
Object& Spawn(const Template& what, Vec3 position, Quat rotation = kNoRotation, Ref<Object> parent = {});
/// The same under the template's own name: for authoring a scene, or a part of another template.
Object& Place(const Template& what, Ref<Object> parent = {});

}  // namespace engine

template <>
struct std::hash<engine::Template> {
    std::size_t operator()(const engine::Template& t) const { return t ? std::hash<std::string>{}(t.Name()) : 0; }
};
