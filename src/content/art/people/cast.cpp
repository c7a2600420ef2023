/*
 * Sets up a person under a given object, scale first, then skeleton, then skin, with meshes that
 * are cached under the person's name and shared by all who look alike.
 */
#include "content/art/people/cast.h"

#include "content/art/people/bodies/look.h"
#include "engine/base/enum_names.h"
#include "engine/scene/object.h"

namespace content::people {

using namespace engine;

namespace {

constexpr float kFarFrom = 16.f;  // metres, for an adult

Asset<Mesh> MeshOf(Person person, Range range) {
    return MakeMeshLater(
        [=] { return (person == Person::BurntSkeleton ? BurntBones() : Body(LookOf(person), range)).Build(); });
}

}  // namespace

std::vector<Object*> AddPerson(Object& model, Person person) {
    const Symbol name{NameOf(person)};
    model.SetLocalScale(Vec3{ScaleOf(person)});
    const std::vector<Object*> bones = AddSkeleton(model);
    SkinnedMeshRenderer& skin = AddSkin(model, bones, Cached(name, [=] { return MeshOf(person, Range::Near); }));
    // The distance grows with the figure, so that the switch comes at a like size on screen: 32
    // metres for the boss, 9.92 for the child.
    skin.simpler = {{kFarFrom * ScaleOf(person), Cached(name, [=] { return MeshOf(person, Range::Far); })}};
    return bones;
}

float ScaleOf(Person person) {
    switch (person) {
        case Person::Child: return 0.62f;
        case Person::Boss: return 2.f;
        default: return 1.f;
    }
}

}  // namespace content::people
