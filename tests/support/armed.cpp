/*
 * Supplies tests with weapons by way of the shop's record, and with sturdy targets, aiming points
 * and object counts.
 */
#include "support/armed.h"

#include "engine/base/enum_names.h"
#include "engine/render/camera.h"
#include "game/world/shop/player_store_profile.h"

using namespace engine;

void Armed::Buy(Name name, int cartridges) {
    auto& record = KavoGame::Shop::PlayerStoreProfile::Instance();
    record.ChangeWeaponStatus(NameOf(name), true);
    // Starts at 1 because the purchase stands for the first: 3 cartridges make two calls, 1 makes
    // none.
    for (int i = 1; i < cartridges; ++i) record.ChangeWeaponBullets(NameOf(name), true);
}

void Armed::Wield(Name name, int cartridges) {
    Buy(name, cartridges);
    Weapons().InitWeapon(NameOf(name));
    WaitUntil([&] { return !Weapons().CurrentWeapon()->IsOnCooldown(); });
    RunFrames();
}

Armed::HitEntity& Armed::AddDummy(Vec3 position, Faction faction) {
    HitEntity& dummy = AddTarget(position, faction);
    // Both are set, since HarmTo subtracts one from the other.
    dummy.Health.Max = dummy.Health.Current = 100'000.f;
    return dummy;
}

Vec3 Armed::InSights(float metres) const {
    const Object& camera = Camera::Main()->Self();
    const Vec3 ahead = Normalized(Flat(camera.Forward()));
    // If the player is 4 m ahead of the camera, 10 metres gives a point 14 m along the camera's
    // line.
    return WithY(camera.Position() + ahead * (Dot(Position() - camera.Position(), ahead) + metres), Position().y);
}

int Armed::CountOf(std::string_view templateName) {
    int count = 0;
    FindObjectIf(Search::ActiveOnly, [&](Object& object) {
        count += object.IsActive() && object.Source() && object.Source().Name() == templateName;
        // False keeps the search going, so that it visits every object.
        return false;
    });
    return count;
}
