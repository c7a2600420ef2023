#include "yard.h"

namespace {

using namespace yard;
using namespace engine::physics;
using testing::ElementsAre;

std::vector<std::string> Names(const Hits& hits) {
    std::vector<std::string> names;
    for (const Hit& hit : hits) names.push_back(hit.object->Name());
    return names;
}

TEST(Query, FindsTheSurfaceOfEveryShapeButNotFromInside) {
    const std::function<void(Object&)> shapes[] = {
        [](Object& o) { o.Add<BoxCollider>(); },
        [](Object& o) { o.Add<SphereCollider>().SetTrigger(true); },
        [](Object& o) { o.Add<CapsuleCollider>(); },
        [](Object& o) { o.Add<MeshCollider>(BoxMesh(kOne), true); },
        [](Object& o) { o.Add<MeshCollider>(BoxMesh(kOne)); },
    };
    for (const auto& addShape : shapes) {
        SCOPED_TRACE(&addShape - shapes);
        Sandbox game;
        Object& target = CreateObject("Root").AddChild("Target");
        addShape(target);
        EXPECT_FALSE(CastRay({kBack * 5.f, kBack}));
        target.Root().SetLocalPose({kForward * 10.f, Euler(0.f, 90.f, 0.f), kOne * 2.f});

        for (const float radius : {0.f, 0.4f}) {
            const std::optional<Hit> hit = CastSphere({kZero, kForward * 7.f}, radius);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->object.Pointer(), &target);
            EXPECT_NEAR(hit->distance, 9.f - radius, 0.002f);
            EXPECT_THAT(hit->point, IsAbout(kForward * 9.f, 0.005f));
            EXPECT_THAT(hit->normal, IsAbout(kBack, 0.005f));
            EXPECT_FALSE(CastSphere({kZero, kForward}, radius, 8.9f - radius));
            EXPECT_FALSE(CastSphere({kRight * (1.05f + radius), kForward}, radius));
        }
        EXPECT_FALSE(CastSphere({kForward * 8.8f, kForward}, 0.4f));
        const bool isHollow = &addShape == &shapes[4];
        EXPECT_EQ(CastRay({kForward * 9.5f, kForward}).has_value(), isHollow);
        EXPECT_EQ(CollidersInSphere(kForward * 8.f, 1.1f).size(), 1u);
        EXPECT_EQ(CollidersInSphere(kForward * 8.f, 0.9f).size(), 0u);
    }
}

TEST(Query, SortsFiltersAndRefusesNonsense) {
    Sandbox game;
    Block("Far", kForward * 900.f, kOne);
    Block("Near", kForward * 3.f, kOne).SetLayer(8);
    Block("Shy", kForward * 5.f, kOne).SetLayer(layers::kIgnoredByRays);
    Block("Off", kForward * 2.f, kOne).SetActive(false);
    Block("Beside", {1.f, 0.f, 9.f}, kOne);

    const Ray ahead{kZero, kForward};
    EXPECT_THAT(Names(CastRayThrough(ahead)), ElementsAre("Near", "Far"));
    EXPECT_THAT(Names(CastSphereThrough(ahead, 0.6f, 20.f, LayerMask::All())), ElementsAre("Near", "Shy", "Beside"));
    EXPECT_EQ(CastRay(ahead, kInfinity, LayerMask::Of({0}))->object->Name(), "Far");
    EXPECT_FALSE(CastRay({kZero, kZero}));
    EXPECT_FALSE(CastRay(ahead, -9.f));
}

}  // namespace
