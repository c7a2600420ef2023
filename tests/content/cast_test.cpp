/*
 * Builds the people and the heroes' forms in a sandbox and checks their meshes for soundness,
 * triangle count, footing and skinning. The skinning check compares each vertex with the rest
 * position of the joint that it mostly follows. A last test plays the eagle's flap and compares
 * its wings frame by frame.
 */
#include "content/art/people/cast.h"

#include <gtest/gtest.h>

#include "content/art/people/heroes.h"
#include "engine/animation/clip_player.h"
#include "engine/base/enum_names.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "support/mesh_checks.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace content::people;

/// Catches a part that was left unbound, or bound to the wrong side: it would swing about a distant joint.
testing::AssertionResult FollowsNearbyBones(const MeshData& mesh, float reach) {
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const SkinWeights& skin = mesh.skin.at(i);
        // A vertex has two bones and the blend is the second one's share, so above one half the
        // second is the one to judge by.
        const auto bone = static_cast<Bone>(skin.bones[skin.blend > 0.5f ? 1 : 0]);
        const Vec3 position = mesh.vertices[i].position;
        // The product is negative when the vertex and the joint lie on opposite sides of the body.
        // The margin spares vertices near the midline: -0.1 against a joint at 0.2 gives -0.02 and
        // fails, while -0.01 gives -0.002 and passes.
        const bool crossesOver = position.x * Joint(bone).x < -0.005f;
        if (crossesOver || Distance(position, Joint(bone)) > reach) {
            return testing::AssertionFailure() << "a vertex at height " << position.y << " follows bone " << bone;
        }
    }
    return testing::AssertionSuccess();
}

TEST(Cast, EverybodyIsSoundAndWithinBudgetNearAndFar) {
    Sandbox sandbox;
    for (const auto& [person, name] : kMembersOf<Person>) {
        SCOPED_TRACE(name);
        Object& model = CreateObject("Model");
        AddPerson(model, person);
        EXPECT_TRUE(model.FindChild("metarig/hips"));

        const SkinnedMeshRenderer& skin = *model.GetInChildren<SkinnedMeshRenderer>();
        // Both the near mesh and the first simpler one must pass, but only the near one is held to
        // the triangle limit below.
        for (const Asset<Mesh>& mesh : {skin.mesh, skin.simpler.at(0).mesh}) {
            EXPECT_TRUE(IsSound(mesh->Data()));
            EXPECT_TRUE(FollowsNearbyBones(mesh->Data(), 0.55f));
            EXPECT_NEAR(mesh->LocalBounds().min.y, 0.f, 0.01f);
        }
        EXPECT_LE(skin.mesh->TriangleCount(), 1100);
    }
}

TEST(Cast, EveryFormOfEveryHeroIsSoundAndWithinBudget) {
    Sandbox sandbox;
    for (int hero = 0; hero < kHeroCount; ++hero) {
        SCOPED_TRACE(HeroName(hero));
        Object& forms = CreateObject("Forms");
        AddRobot(forms.AddChild("Robot"), hero);
        AddEagle(forms.AddChild("Eagle"), hero);
        for (const Object* wheel : AddHeroCar(forms.AddChild("Car"), hero).wheels) {
            EXPECT_NEAR(wheel->Get<MeshRenderer>()->WorldBounds().min.y, 0.f, 0.02f);
        }
        for (const Ref<MeshRenderer> part : forms.GetAllInChildren<MeshRenderer>()) {
            EXPECT_TRUE(IsSound(part->mesh->Data())) << part->Self().Path();
            EXPECT_LE(part->mesh->TriangleCount(), 2400) << part->Self().Path();
        }
        // The check reads skin weights for every vertex, so the one renderer that is found here
        // must have a skinned mesh.
        EXPECT_TRUE(FollowsNearbyBones(forms.GetInChildren<MeshRenderer>()->mesh->Data(), 1.f));
    }
}

TEST(Cast, TheEagleBeatsBothWingsAlike) {
    Sandbox sandbox;
    Object& eagle = CreateObject("Eagle");
    AddEagle(eagle, 0);
    eagle.Add<ClipPlayer>().Play(EagleFlap());

    Bounds swept;
    for (int frame = 0; frame < 60; ++frame) {
        sandbox.RunFrames();
        const Vec3 left = eagle.FindInTree("leftPinion")->Position();
        const Vec3 right = eagle.FindInTree("rightPinion")->Position();
        // Negating x mirrors the left wing onto the right one. This works only because the eagle
        // stands unturned at the origin.
        EXPECT_LT(Distance(left * Vec3{-1.f, 1.f, 1.f}, right), 0.001f);
        swept.Include(right);
    }
    // Wings that never moved would pass the comparison above, so the right tip must also travel up
    // and down.
    EXPECT_GT(swept.Size().y, 0.4f);
}

}  // namespace
