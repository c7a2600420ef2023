/*
 * Sets up the quest manager with all that it needs to run the story: the quest table, the guiding
 * arrow, the map marks and templates for what appears during a quest. The start, the point and the
 * vehicle point share one trigger and ring of light from AddVolume, and differ in the component
 * put on top. QuestItem makes templates for things to carry by adapting the common pick-up.
 * Vehicles on loan become respawners, so AddQuests has to run before AddStash.
 */
#include "content/art/kit/palette.h"
#include "content/art/props/supplies.h"
#include "content/layers.h"
#include "content/quests/story.h"
#include "content/scenes/game/services.h"
#include "content/screens/city/quest_screens.h"
#include "content/screens/kit/icons.h"
#include "content/templates/mission/parts.h"
#include "content/templates/pick_ups.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/mission/pieces/small_behaviours.h"
#include "game/world/map/marks.h"
#include "game/world/quests/qwest_manager.h"
#include "game/world/quests/volumes.h"

namespace content {

using namespace engine;
using namespace KavoGame::GlobalComponent::Qwest;

namespace {

/// A trigger and a ring of light, both a metre in radius. Returns what is seen.
Object& AddVolume(Object& root) {
    root.SetLayer(layer::kIgnoredByRays).Add<SphereCollider>(1.f).SetTrigger(true);
    Object& look = root.AddChild("Look");
    mission::AddZoneLook(look, 1.f, 2.2f);
    return look;
}

void BuildStart(Object& root) {
    AddVolume(root);
    root.Add<QwestStart>();
    Object& sign = root.AddChild("Sign", kUp * 1.9f);
    mission::AddModel(sign, "ExclamationMark", supplies::ExclamationMark).shadow = Shadow::None;
    auto& spin = sign.Add<game::AutoRotate>();
    spin.axis = game::AutoRotate::Axis::Y;
    spin.speedRotate = 90.f;
}

// `type` and `model` are captured by value, because the builder runs after this function has
// returned.
Template QuestItem(QwestPickupType type, Model (*model)()) {
    return {fmt::format("{}Pickup", NameOf(type)), [=](Object& root) {
                auto& item = root.Add<KavoGame::PickUps::QuestPickUp>();
                item.type = type;
                // Comes first, for the steps below use the parts, the collider and the
                // RotateCenter that it leaves on the item.
                templates::DressPickUp(item, Symbol{NameOf(type)}, model, 1.3f);
                // It is dropped a metre up, and should still float where other pick-ups do.
                for (const Ref<Object>& part : root.Children()) part->Move(kDown * item.QuestItemSpawnY);
                // The collider sits on the root and did not move with the parts, so its centre is
                // set after they have moved. With a QuestItemSpawnY of 1, a part at 0.8 m goes to
                // -0.2 m, and the drop from a metre up brings it back to 0.8 m.
                root.Get<SphereCollider>()->SetCenter(item.RotateCenter->LocalPosition());
            }};
}

DirectionArrow& AddArrow() {
    Object& object = CreateObject("QwestArrow");
    mission::AddModel(object, "QuestArrow", supplies::GuidingArrow).shadow = Shadow::None;
    auto& arrow = object.Add<DirectionArrow>();
    arrow.Shift = kUp * 2.35f;
    arrow.AnimSpeed = 0.08f;
    return arrow;
}

}  // namespace

void AddQuests(const Visit& visit) {
    auto& manager = CreateObject("QwestManager").Add<QwestManager>();
    manager.SerializedQwests = quests::kTableFile;
    manager.QwestArrow = AddArrow();
    manager.MMMark = AddGuidingMapMark(CreateObject("QuestTargetMark"), icons::kFlag, palette::kObjective);
    manager.QwestStartPrefab = {"QwestStart", BuildStart};
    manager.QwestPointPrefab = {"QwestPoint", [](Object& root) {
                                    AddVolume(root);
                                    root.Add<QwestPoint>();
                                }};
    // The right side of an assignment is evaluated first, so the volume is there before the
    // component is added, as in the other two prefabs.
    manager.QwestVehiclePointPrefab = {"QwestVehiclePoint",
                                       [](Object& root) { root.Add<QwestVehiclePoint>().Look = AddVolume(root); }};
    manager.questPickUps = {QuestItem(QwestPickupType::Case, supplies::Briefcase),
                            QuestItem(QwestPickupType::Hamster, supplies::Hamster)};

    manager.MapMarksListTransform = CreateObject("QuestMarks");
    for (const quests::Quest& quest : quests::Story()) {
        // One mark for each quest, switched off and named after it. They share the colour of the
        // quest target's mark but carry another icon.
        AddGuidingMapMark(manager.MapMarksListTransform->AddChild(quest.name).SetActive(false), icons::kQuests,
                          palette::kObjective);
    }
    for (const quests::Loan& loan : quests::Loans())
        AddRespawner(loan.what, {loan.place.position, loan.place.Rotation()});
    screens::AddQuestScreens(visit.hud);
    screens::AddDevelopmentAids(visit.hud);
}

}  // namespace content
