#include "support/on_foot.h"

#include "engine/render/drawing.h"
#include "engine/scene/time.h"
#include "game/npc_weapons/weapons/ranged_weapon.h"
#include "game/world/quests/volumes.h"
#include "game/world/shop/player_store_profile.h"
#include "support/figures.h"

namespace {

using namespace engine;

void RunningAndFiring(benchmark::State& state) {
    OnFoot game;
    // Nothing may stop the game while it is measured: no quest's dialog as the player runs through its start, and no
    // offer of help when a shot passer-by's friends or the police have worn the player down.
    game.DoWithoutHelp();
    for (const Ref<KavoGame::GlobalComponent::Qwest::QwestStart> start :
         FindComponents<KavoGame::GlobalComponent::Qwest::QwestStart>())
        Destroy(start->Self());
    KavoGame::Shop::PlayerStoreProfile::Instance().ChangeWeaponStatus("Ak74", true);
    game.Press(Key::X);
    game.RunFrames(2);
    game.Player().CurrentGun()->SetReserve(100'000);
    game.KeyDown(Key::W);
    game.KeyDown(Key::MouseLeft);

    // A whole second at a time, so that the frames with a shot count too. The player runs in a circle.
    const auto playASecond = [&] {
        for (int frame = 0; frame < 50; ++frame) {
            game.MouseBy({3.f, 0.f});
            game.RunFrames();
        }
        game.Player().Health.Setup();
    };
    bench::Measure(10, playASecond);
    const int bullets = game.Player().CurrentGun()->AmmoCount();
    const bench::Cost second = bench::Measure(state, playASecond);
    const int shots = bullets - game.Player().CurrentGun()->AmmoCount();
    bench::AtLeast(60, "x real time", "The city with the player running and firing, undrawn",
                   1000 / second.milliseconds);
    bench::AtLeast(1, "shots", "  in a second", static_cast<double>(shots) / static_cast<double>(state.iterations()));
    bench::AtLeast(1, "", "  the time scale at the end", time::Scale());
    bench::Note("allocations", "  in a second", second.allocations);

    game.KeyUp(Key::MouseLeft);
    game.Press(Key::X);  // a gun in hand saves its ammunition now and then
    bench::Measure(120, playASecond);
    bench::AtMost(0, "allocations", "  in a second of running unarmed", bench::Measure(20, playASecond).allocations);
    bench::Note("ms", "  drawing a frame at 1280 x 720", bench::Measure(20, [&] { game.Screenshot(); }).milliseconds);
    bench::Note("triangles", "  in it", render::LastFrame().triangles);
}
BENCHMARK(RunningAndFiring)->Iterations(60);

}  // namespace
