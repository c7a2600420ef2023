/*
 * Fires a pistol at the sea, at a wall and at a gangster in the city, and checks that the matching
 * effect and sound appear where the bullet struck. The helpers first find a target by casting
 * rays, then the player is moved within range, and one shot is fired at the point found. Effects
 * are looked up straight after the shot; where a test fires at a second target, it first waits for
 * the effect of the first to fade.
 */
#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "content/layers.h"
#include "content/sound/sounds.h"
#include "engine/audio/audio.h"
#include "engine/base/enum_names.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/world_text.h"
#include "game/npc_weapons/extras/extras.h"
#include "support/city_walk.h"
#include "support/street.h"

namespace {

using namespace engine;
using namespace KavoGame::Character::Extras;
using content::Sound;
using Name = Armed::Name;

class ArmedInTheCity : public CityWalk {
public:
    using CityWalk::CityWalk;

    // Buys the weapon, puts it in the player's hands and waits until it is ready to fire. The
    // result is read as a ranged weapon, so the name has to be that of a gun.
    KavoGame::Weapon::RangedWeapon& Wield(Name name) {
        Armed::Buy(name);
        Player().weaponController->InitWeapon(NameOf(name));
        WaitUntil([&] { return !Player().weaponController->CurrentWeapon()->IsOnCooldown(); });
        RunFrames();
        return *Player().weaponController->CurrentWeapon().As<KavoGame::Weapon::RangedWeapon>();
    }

    /// A pistol that strikes where it is aimed and alarms nobody, in a city without traffic.
    void WieldASteadyPistol() {
        DoWithoutTraffic();
        KavoGame::Weapon::RangedWeapon& gun = Wield(Name::Glock);
        gun.ScatterLevel = 0.f;
        gun.ShootAlarmRange = 0.f;
    }

    void FireAt(Vec3 point) {
        KeyDown(Key::MouseRight);
        LookAt(point);
        auto& gun = *Player().weaponController->CurrentWeapon().As<KavoGame::Weapon::RangedWeapon>();
        // The rounds are counted before the trigger is pulled, and a lower count proves that a
        // shot has left. The gun must therefore hold at least one round.
        const int before = gun.AmmoCount();
        KeyDown(Key::MouseLeft);
        WaitUntil([&] { return gun.AmmoCount() < before; }, 3.f);
        KeyUp(Key::MouseLeft);
        KeyUp(Key::MouseRight);
    }
};

bool Hears(Sound sound) {
    return std::ranges::count(audio::AudibleClips(), content::ClipOf(sound)->Name()) > 0;
}

/// The one effect of that kind that shows now, or none.
template <class Marker>
Ref<Object> Showing() {
    Ref<Object> found;
    int count = 0;
    for (const Ref<Marker> marker : FindComponents<Marker>()) {
        if (!marker->Self().IsActive()) continue;
        ++count;
        found = marker->Self();
        int particles = 0;
        found->ForEach<ParticleEmitter>([&](const ParticleEmitter& layer) { particles += layer.ParticleCount(); });
        EXPECT_GT(particles, 0) << found->Path();
    }
    // Two effects showing at once give an empty answer, just as none does. Each active one must
    // also have live particles, summed over its layers.
    return count == 1 ? found : Ref<Object>{};
}

std::optional<physics::Hit> Below(Vec3 point) {
    // The ray starts 30 above the point, so the first surface met from above is the answer, even
    // if the point itself lies under it.
    return physics::CastRay({point + kUp * 30.f, kDown});
}

/// Goes to the water's edge, and answers a point on the sea a few metres out.
Vec3 GoToTheSea(CityWalk& game) {
    const Vec3 start = game.Position();
    // Looks in 24 directions, half a metre at a time, and takes the first that meets water. With
    // water first met at 20 metres, the player stands at 17, facing it, and the answer lies at 24.
    for (float yaw = 0.f; yaw < 360.f; yaw += 15.f) {
        const Vec3 way = Euler(0.f, yaw, 0.f) * kForward;
        for (float metres = 1.f; metres < 60.f; metres += 0.5f) {
            const auto below = Below(start + way * metres);
            if (!below || below->object->Layer() != content::layer::kWater) continue;
            game.GoTo(Below(start + way * (metres - 3.f)).value().point, yaw);
            return start + way * (metres + 4.f);
        }
    }
    ADD_FAILURE() << "no sea near the player";
    return kZero;
}

/// Goes up to the nearest building in sight, and answers a point on its wall at chest height.
Vec3 GoToAWall(CityWalk& game) {
    std::optional<physics::Hit> nearest;
    float facing = 0.f;
    for (float yaw = 0.f; yaw < 360.f; yaw += 10.f) {
        const auto hit = physics::CastRay({game.Position() + kUp * 1.4f, Euler(0.f, yaw, 0.f) * kForward}, 60.f);
        if (!hit || hit->object->Layer() != content::layer::kComplexStaticObject) continue;
        // The hit and its direction are replaced together, so that they belong to the same ray.
        if (!nearest || hit->distance < nearest->distance) std::tie(nearest, facing) = std::pair{hit, yaw};
    }
    if (!nearest) {
        ADD_FAILURE() << "no building in sight";
        return kZero;
    }
    // Leaves 8 between the player and the wall: with a wall 20 away he goes 12 forward, and with
    // one 5 away he goes 3 back.
    game.GoTo(game.Position() + Euler(0.f, facing, 0.f) * kForward * (nearest->distance - 8.f), facing);
    return nearest->point;
}

TEST(HitsInTheCity, AShotIntoTheSeaThrowsUpASpoutThatIsHeard) {
    ArmedInTheCity game{"Beach"};
    game.DoWithoutTraffic();
    game.Wield(Name::Glock).ScatterLevel = 0.f;
    const Vec3 sea = WithY(GoToTheSea(game), content::city::kSeaLevel);
    game.FireAt(sea);

    const Ref<Object> spout = Showing<WaterSpraySFX>();
    ASSERT_TRUE(spout);
    EXPECT_NEAR(spout->Position().y, content::city::kSeaLevel, 0.1f);
    EXPECT_LT(Distance(spout->Position(), sea), 3.f);
    EXPECT_GT(Dot(spout->Up(), kUp), 0.99f) << "it stands up";
    EXPECT_TRUE(Hears(Sound::WaterHit));
    EXPECT_FALSE(Showing<SparksSFX>()) << "nothing shows on the seabed";
}

TEST(HitsInTheCity, OnThePlazaAShotStrikesSparksOffStoneAndAGangsterBleedsAndShowsWhatIsLeft) {
    ArmedInTheCity game{"Plaza"};
    game.WieldASteadyPistol();

    const Vec3 wall = GoToAWall(game);
    game.FireAt(wall);
    const Ref<Object> sparks = Showing<SparksSFX>();
    ASSERT_TRUE(sparks);
    EXPECT_LT(Distance(sparks->Position(), wall), 0.5f);
    EXPECT_TRUE(Hears(Sound::Ricochet));
    EXPECT_FALSE(Showing<BloodSFX>());
    // Gives the sparks time to vanish, as the next shot is checked to raise none.
    game.Wait(1.f);

    const Vec3 ahead = game.Position() + Flat(Camera::Main()->Self().Forward()) * 7.f;
    Street::DummyNPC& gangster = Street::AddPedestrian(Street::Person::GangRunner, ahead);
    game.Wait(0.5f);
    game.FireAt(ahead + kUp * 1.2f);
    const Ref<Object> blood = Showing<BloodSFX>();
    ASSERT_TRUE(blood);
    EXPECT_LT(Distance(blood->Position(), ahead + kUp * 1.2f), 0.8f);
    EXPECT_FALSE(Showing<SparksSFX>());

    // The full character takes the dummy's place only after a while, so its mind is asked for once
    // it exists.
    game.WaitUntil([&] { return static_cast<bool>(gangster.GetSmartNpcInstant()); }, 1.f);
    const Street::NPC& mind = Street::MindOf(gangster);
    const auto& health = mind.Human->Health;
    const Ref<ui::WorldText> text = mind.Self().GetInChildren<ui::WorldText>();
    ASSERT_TRUE(text) << "the bar over the head shows, with its text";
    // Works the text out afresh at each call, as a share of 100: 30 left of 40 reads 75/100.
    const auto shown = [&] { return fmt::format("{}/100", std::lround(100.f * health.Current / health.Max)); };
    EXPECT_EQ(text->Value(), shown());

    // Hurts him without a shot, to see the text follow a later change as well.
    mind.Human->OnHit(KavoGame::Character::CharacterController::HitEntity::DamageType::Bullet, game.Player(), 7.f,
                      kZero, kZero);
    game.Wait(1.f);
    EXPECT_EQ(text->Value(), shown());
    EXPECT_LT(AngleBetween(text->Self().Rotation(), Camera::Main()->Self().Rotation()), 1.f) << "it faces the camera";
    mind.Human->Health.Set(health.Max);
    game.RunFrames(2);
    EXPECT_FALSE(text->Self().IsActive()) << "nobody unhurt wears one";
}

TEST(HitsInTheCity, AGangsterShotDeadFallsWithAThud) {
    ArmedInTheCity game{"Plaza"};
    game.WieldASteadyPistol();
    const Vec3 ahead = game.Position() + Flat(Camera::Main()->Self().Forward()) * 7.f;
    Street::DummyNPC& gangster = Street::AddPedestrian(Street::Person::GangRunner, ahead);
    game.Wait(0.5f);
    EXPECT_FALSE(Hears(Sound::BodyFall));

    game.FireAt(ahead + kUp * 1.2f);
    game.WaitUntil([&] { return static_cast<bool>(gangster.GetSmartNpcInstant()); }, 1.f);
    const Street::NPC& mind = Street::MindOf(gangster);
    game.WaitUntil(
        [&] {
            // The condition does the shooting: each time it is asked, it fires once more at where
            // the gangster now stands, until he is dead. From then on it only listens for the
            // fall.
            if (!mind.Human->Dead) game.FireAt(mind.Self().Position() + kUp * 1.2f);
            return Hears(Sound::BodyFall);
        },
        10.f);
    EXPECT_TRUE(mind.Human->Dead);
}

}  // namespace
