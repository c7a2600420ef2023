#include "content/layers.h"
#include "yard.h"

namespace {

using namespace yard;
using testing::ElementsAre;
using testing::IsEmpty;

Object& Zone(std::string name, Vec3 center) {
    Object& zone = CreateObject(std::move(name), center);
    zone.Add<SphereCollider>(1.f).SetTrigger(true);
    return zone;
}

TEST(Trigger, GoesByExactShapeWhateverTheOtherIs) {
    const std::function<void(Object&)> kinds[] = {
        [](Object&) {},
        [](Object& o) { o.Get<Collider>()->SetTrigger(true); },
        [](Object& o) { AddBody(o).SetKinematic(true); },
        [](Object& o) { AddBody(o).SetGravity(false).Sleep(); },
    };
    for (const auto& makeKind : kinds) {
        SCOPED_TRACE(&makeKind - kinds);
        Sandbox game;
        Object& box = Block("Box", kZero, kOne);
        makeKind(box);
        Witness& inBox = box.Add<Witness>();
        Witness& inZone = Zone("Zone", kOne * 1.15f).Add<Witness>();  // only their bounds overlap
        game.RunFrames(3);
        EXPECT_THAT(inZone.Take(), IsEmpty());

        inZone.Self().SetPosition(kOne);
        game.RunFrames(3);
        EXPECT_EQ(inZone.stays, 2);
        inZone.Self().SetPosition(kOne * 50.f);
        game.RunFrames();
        EXPECT_THAT(inZone.Take(), ElementsAre("enter Box", "exit Box"));
        EXPECT_THAT(inBox.Take(), ElementsAre("enter Zone", "exit Zone"));
    }
}

TEST(Trigger, OnASwingingBoneReportsWhatItIsSwitchedOnInside) {
    Sandbox game;
    Object& fighter = Crate(kZero).SetGravity(false).Self();
    Object& arm = fighter.AddChild("Arm");
    Collider& fist = arm.AddChild("Fist", kForward).Add<SphereCollider>(0.6f).SetTrigger(true);
    fist.SetEnabled(false);
    arm.Add<EveryFrame>([&] { arm.Turn(Euler(0.f, 3.f, 0.f)); });
    Object& victim = AddBody(CreateObject("Victim", kRight * 1.8f)).SetKinematic(true).Self();
    Object& chest = victim.AddChild("Chest");
    chest.Add<BoxCollider>();
    Witness& inFist = fist.Self().Add<Witness>();
    Witness& inFighter = fighter.Add<Witness>();
    Witness& inChest = chest.Add<Witness>();
    Witness& inVictim = victim.Add<Witness>();

    game.RunFrames(30);
    fist.SetEnabled(true);
    game.RunFrames();
    EXPECT_THAT(inFist.Take(), ElementsAre("enter Chest"));
    EXPECT_THAT(inChest.Take(), ElementsAre("enter Fist"));
    EXPECT_THAT(inVictim.Take(), ElementsAre("enter Fist"));
    EXPECT_THAT(inFighter.Take(), IsEmpty());

    fist.SetEnabled(false);
    fist.SetEnabled(true);
    game.RunFrames(40);
    EXPECT_THAT(inFist.Take(), ElementsAre("enter Chest", "exit Chest"));
}

TEST(Trigger, IsSilentAboutHiddenLayersAndWhatIsSwitchedOff) {
    Sandbox game;
    Witness& zone = Zone("Zone", kZero).SetLayer(content::layer::kCollisionSensor).Add<Witness>();
    Block("Ground", kZero, kOne).SetLayer(content::layer::kTerrain);
    Object& first = Block("First", kZero, kOne).SetLayer(content::layer::kCharacter);
    Object& second = Block("Second", kZero, kOne).SetLayer(content::layer::kCharacter);
    zone.onOverlap = [&] { second.SetActive(false); };
    game.RunFrames(2);
    Destroy(first);
    game.RunFrames(3);
    EXPECT_THAT(zone.Take(), ElementsAre("enter First"));
}

}  // namespace
