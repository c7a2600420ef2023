/*
 * Lays out the yard for people: a flat navigation mesh, a wider floor and four safe points on the
 * map. The constructor passes this on as the yard's furnishing, and the static methods then fill
 * the place with pedestrians from the pool.
 */
#include "support/street.h"

#include "content/layers.h"
#include "content/templates/townsfolk.h"
#include "engine/navigation/navigation_source.h"
#include "engine/physics/collider.h"
#include "game/core/pool/pool_manager.h"
#include "game/world/map/mini_map.h"

using namespace engine;

namespace {

constexpr float kReach = 230.f;  // metres from the origin

void AddWays() {
    // Baked once per process; every later street reuses the same string.
    static const std::string baked = [] {
        NavigationSource source;
        // Centred half a metre down and 1 m thick, so that its top lies at height 0.
        source.boxes.push_back({kDown * 0.5f, {2.f * kReach, 1.f, 2.f * kReach}});
        return source.Bake();
    }();
    CreateObject("NavigationMesh").Add<NavigationMesh>(baked);
    FindObject("Floor")->Get<BoxCollider>()->SetSize({900.f, 4.f, 900.f});

    auto& map = *FindComponent<KavoGame::MiniMap::MiniMap>(Search::InactiveToo);
    for (const Vec3& way : {kForward, kRight, kBack, kLeft})
        map.NpcSafePoints.emplace_back(CreateObject("SafePoint", way * (kReach - 5.f)));
}

}  // namespace

Street::Street(std::function<void()> furnish)
    : Armed(Yard([furnish = std::move(furnish)] {
          // The mesh and the safe points come first, so that `furnish` can already count on them.
          AddWays();
          furnish();
      })) {
    Wait(0.2f);
}

Street::DummyNPC& Street::AddPedestrian(Person person, Vec3 position) {
    auto& pool = *KavoGame::GlobalComponent::PoolManager::Instance();
    DummyNPC& pedestrian = *pool.GetFromPool<DummyNPC>(content::templates::Pedestrian(person));
    // The place comes first, since the direction to the origin depends on it.
    pedestrian.Self().SetPosition(position).LookAt(kZero);
    pedestrian.SetMovePoint(position);
    return pedestrian;
}

void Street::StartBrawl(int pairs, Vec3 firstPlace, float health) {
    for (int i = 0; i < pairs; ++i) {
        for (const Person person : {Person::GangRunner, Person::Policeman}) {
            // For i = 2 the gangster stands 8 m along x, and the policeman 9 m from him along z.
            const Vec3 offset{4.f * static_cast<float>(i), 0.f, person == Person::Policeman ? 9.f : 0.f};
            DummyNPC& fighter = AddPedestrian(person, firstPlace + offset);
            fighter.Self().Get<HitEntity>()->Health.Setup(health, health);
            fighter.InitSmartNpc(false, nullptr, true);
        }
    }
}
