#include "content/levels/level.h"
#include "content/templates/mission/pieces.h"
#include "content/templates/mission/walkers.h"

namespace content::levels {

using namespace mission;
using people::Person;

std::vector<Level> Campaign() {
    constexpr std::size_t kLevelCount = 20;
    const std::vector zombies{Zombie(Person::Zombie), Zombie(Person::ZombieWoman), Zombie(Person::BloatedZombie)};

    const Level outbreak{
        .place = "Plaza",
        .briefing = "Zombies are loose on the plaza! Stop them with your gun or laser, then go to the Arch.",
        .objectives = {{"Destroy the three zombies on the plaza",
                        {{zombies, Circle(3, 7.f, {0.f, 32.f})}},
                        {{{BreakableBox()}, {{-5.f, 9.f}, {-6.4f, 9.6f}, {6.f, 13.f}}}}},
                       {"Go to the light under the Arch", {{{Zone()}, {{0.f, 0.f, "Arch"}}}}}},
        .opensWithRide = true,
    };
    return std::vector(kLevelCount, outbreak);
}

}  // namespace content::levels
