/*
 * Adds what can be moved, found or admired in the city: props that give way when hit, pick-ups at
 * named places, the disco on the pier and the look of the water from below. Also holds
 * AddRespawner, which other builders use for their objects, and the setup of the stash.
 */
#include <algorithm>

#include "content/art/kit/palette.h"
#include "content/art/kit/shapes.h"
#include "content/city/layout.h"
#include "content/layers.h"
#include "content/scenes/game/services.h"
#include "content/templates/pick_ups.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/stash_manager.h"
#include "game/world/props/light_effects.h"
#include "game/world/props/pseudo_dynamic_object.h"

namespace content {

using namespace engine;
using namespace KavoGame::GlobalComponent;

namespace {

struct LooseProp {
    Prop prop;
    int kilograms;
    /// A running person brings about 500 N s, and a car at walking pace 2000.
    float impulse;
};

// By the figures above, a running person topples the cone but not the bin. A car at walking pace
// moves the bin and the bench, while the hydrant needs more than that and the street lamp three
// times as much. Kinds that are not listed stay fixed.
constexpr LooseProp kLooseProps[] = {
    {Prop::TrafficCone, 5, 100.f},   {Prop::Bin, 20, 1000.f},      {Prop::Crate, 30, 1000.f},
    {Prop::Barrel, 40, 1000.f},      {Prop::Barrier, 30, 1000.f},  {Prop::Parasol, 20, 1000.f},
    {Prop::Bench, 60, 1500.f},       {Prop::Mailbox, 50, 1500.f},  {Prop::RoadSign, 30, 1500.f},
    {Prop::Hydrant, 60, 3000.f},     {Prop::ParkLamp, 60, 3000.f}, {Prop::Dumpster, 200, 3000.f},
    {Prop::StreetLamp, 100, 6000.f},
};

void LoosenProps(Object& props) {
    for (const Ref<Object>& object : props.Children()) {
        // Props are recognised by name alone, so an object renamed after its design no longer gets
        // loose.
        const auto isIt = [&](const LooseProp& each) { return DesignOf(each.prop).name == object->Name(); };
        const auto* kind = std::ranges::find_if(kLooseProps, isIt);
        if (kind == std::end(kLooseProps) || !object->Get<MeshRenderer>()) continue;
        // The whole tree changes layer, hidden parts included, so that no part stays behind on the
        // old one.
        object->VisitTree(Search::InactiveToo, [](Object& part) { part.SetLayer(layer::kSmallDynamic); });
        auto& prop = object->Add<PseudoDynamicObject>();
        prop.BodyMass = kind->kilograms;
        prop.StayImpulse = kind->impulse;
    }
}

void AddFinds() {
    using Size = KavoGame::PickUps::PickUpManager::HealthPackType;
    const auto hide = [](const Template& pickUp, std::initializer_list<const char*> places) {
        for (const char* name : places) {
            const city::Place& place = city::TheLayout().PlaceNamed(name);
            // Two metres to the right of the place, as the place faces, which keeps the pick-up
            // off the exact spot.
            const Vec3 spot = place.position + place.Rotation() * kRight * 2.f;
            AddRespawner(pickUp, {spot}).ObjectType = RespawnedObjectType::Pickup;
        }
    };
    hide(templates::HealthPickUp(Size::Large), {"Hospital", "Tank Farm"});
    hide(templates::HealthPickUp(Size::Small), {"Market", "Pond", "Dock Road", "Helipad", "Beach", "Downtown"});
    hide(templates::MoneyPickUp(),
         {"Spire Roof", "Arch Roof", "Ship", "East Islet", "South Islet", "Lighthouse", "Knoll", "Pier"});
}

void AddDisco() {
    Object& lamp = CreateObject("Disco", city::TheLayout().PlaceNamed("Pier").position + kUp * 3.5f);
    Light& light = lamp.Add<Light>();
    light.range = 12.f;
    light.intensity = 1.6f;

    // Without an offset the ball sits around the light, and it moves along with the lamp as its
    // child.
    Object& ball = lamp.AddChild("Mirror ball");
    ball.Add<MeshRenderer>(MakeMesh(Sphere(0.45f, 10).Paint(palette::kChrome).Gloss(1.f).Build()), MakeMaterial());
    auto& disco = lamp.Add<game::PointDisco>();
    disco.Colors = {palette::kViolet, palette::kEnergy, palette::kDanger, palette::kMoney, palette::kObjective};
    disco.Speed = 6.f;
    disco.Companion = ball;
}

}  // namespace

ObjectRespawner& AddRespawner(const Template& what, const Pose& where) {
    // The respawner is still inactive when it is returned, so a caller can set more fields first,
    // as AddFinds does with the type.
    Object& object = CreateObject("Respawner of " + what.Name(), where.position, where.rotation).SetActive(false);
    object.AddChild("Placeholder");
    auto& respawner = object.Add<ObjectRespawner>();
    respawner.ObjectTemplate = what;
    return respawner;
}

void AddLooseThings(Object& town) {
    // The town must have a child named "Props"; the result is used without a check.
    LoosenProps(*town.FindChild("Props"));
    AddFinds();
    AddDisco();
    auto& underwater = CreateObject("UnderwaterEffect").Add<UnderwaterEffect>();
    underwater.FogColor = Color::Hex(0x14506B);
    underwater.FogStartDistance = 24.f;
}

void AddStash(Object& town) {
    Object& object = CreateObject("StashManager");
    // The manager needs its city before the helper on the next line updates the objects.
    object.Add<StashManager>().RootCity = town;
    object.Add<StashHelper>().UpdateObjects();
}

}  // namespace content
