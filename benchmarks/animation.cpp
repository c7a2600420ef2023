#include <stdexcept>
#include <variant>

#include <fmt/core.h>

#include "content/art/people/machine/humanoid_machine.h"
#include "content/art/people/motion/ground.h"
#include "content/templates/weapons/armoury.h"
#include "content/templates/weapons/arsenal.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "game/character/hit_entity.h"
#include "game/npc_weapons/weapons/weapon_controller.h"
#include "support/figures.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace content::people;

constexpr int kCrowdSize = 50;

bool Fires(int number) {
    return number % 3 == 0;
}

/// The kind of gun, and so of pose, that a shooter holds.
int GunTypeOf(int number) {
    return number % 9;
}

/// The first gun of that kind.
KavoGame::Shop::WeaponNameList GunOfType(int type) {
    for (const content::weapons::WeaponKind& kind : content::weapons::Arsenal()) {
        const auto* firearm = std::get_if<content::weapons::Firearm>(&kind.use);
        if (firearm && static_cast<int>(firearm->type) == type) return kind.name;
    }
    throw std::logic_error(fmt::format("No gun of type {}", type));
}

/// Keeps its animator between clips and between states, with its head turned. Every third one also fires a gun: its
/// pace, ammunition and events; the shot's rays and effects are measured with the player's firing in the city.
class Busybody final : public Component {
public:
    explicit Busybody(int place) : number(place) {}

private:
    void OnFrame() override {
        Animator& animator = *Self().Get<Animator>();
        const float phase = time::Now() / 3.f + static_cast<float>(number) / kCrowdSize;
        const bool fires = Fires(number);
        // What a shooter's own logic asks before its animator fires; the gun keeps its own pace.
        if (fires) Self().Get<KavoGame::Weapon::WeaponController>()->Attack(kForward);
        animator.DampFloat("Forward", 0.6f + 0.4f * Wave(phase), 0.1f, time::Delta());
        animator.SetFloat("StrafeDir", Crest(phase));
        animator.SetBool("Crouch", Wave(phase) < -0.8f);
        animator.SetBool("Strafe", fires);
        animator.SetInt("RangedWeaponType", fires ? GunTypeOf(number) : -1);
        animator.SetBool("RangedWeaponShoot", fires && (time::Frame() + number) % 8 == 0);
    }
    void OnInverseKinematics(int) override { Self().Get<Animator>()->Ik().look = {.point = kUp, .bodyWeight = 0.2f}; }

    int number;
};

void AnimatedCrowd(benchmark::State& state) {
    Sandbox game;
    std::vector<Object*> bones;
    for (int i = 0; i < kCrowdSize; ++i) {
        Object& person = CreateObject("Person", kRight * static_cast<float>(i));
        std::ranges::copy(AddSkeleton(person), std::back_inserter(bones));
        person.Add<Animator>(HumanoidMachine());
        if (Fires(i)) {
            person.Add<KavoGame::Character::CharacterController::HitEntity>();
            content::weapons::ArmNpc(person, GunOfType(GunTypeOf(i))).Initialization();
        } else {
            person.Add<KavoGame::Weapon::WeaponController>();
        }
        person.Add<Busybody>(i);
    }
    const auto placeBones = [&] {  // as drawing would
        for (const Object* bone : bones) benchmark::DoNotOptimize(bone->WorldPose());
    };
    game.Wait(20.f);  // until every gun has been reloaded, and its routine has had its room
    const bench::Cost frame = bench::Measure(state, [&] {
        game.RunFrames();
        placeBones();
    });
    bench::AtMost(0.5, "ms", "A frame of 50 animated humanoids", frame.milliseconds);
    bench::AtMost(0, "allocations", "  in that frame", frame.allocations);

    const bench::Cost floor = bench::Measure(2'000, [&] {
        for (Object* bone : bones) bone->SetLocalPose(bone->LocalPose());
        placeBones();
    });
    bench::Note("ms", "  its floor: only writing and placing their bones", floor.milliseconds);
}
BENCHMARK(AnimatedCrowd)->Iterations(2'000);

}  // namespace
