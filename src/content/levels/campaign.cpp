/*
 * Holds the twenty levels of the campaign as one table, in playing order. A level has a name, a
 * briefing and a list of steps; a step pairs lists of templates with the places where they stand.
 * The templates are made first, as named lists, because many levels share them: a change to one
 * list reaches every step that names it. One-off figures, such as the courier's car or the sentry,
 * are written straight into their step.
 */
#include "content/levels/level.h"
#include "content/templates/mission/fighters.h"
#include "content/templates/mission/pieces.h"
#include "content/templates/mission/targets.h"
#include "content/templates/mission/walkers.h"

namespace content::levels {

using namespace mission;
using people::Person;
using vehicles::Car;
using enum game::LevelController::Actions;

// A step gives its text, its sources, its extras and an action, in that order. Sources are what
// the text asks for; extras only stand by, as the paymaster's gunmen do, who "do not matter".
// Where a text names a number, it equals the places in the sources, so the two must change
// together: "all twelve" on the pier is Line(6) twice. Plain pairs are offsets from the level's
// own place, a third item names another place to count from, and OnMap and OnRoof take coordinates
// of the whole city.
std::vector<Level> Campaign() {
    // The number of templates and the number of places are independent: these three serve circles
    // of five on the pier. To make a group larger, add places; to make it more varied, add
    // templates. At Harbour Station, three circles of five make the fifteen of the text.
    const std::vector zombies{Zombie(Person::Zombie), Zombie(Person::ZombieWoman), Zombie(Person::BloatedZombie)};
    // The same three bodies as the zombies, but from another factory, so a new body has to be
    // added to both lists. They serve where the dead come from afar: along the shore at the pier,
    // and at the Spire, where the player cannot move and some start more than 70 from the centre.
    const std::vector stalkers{Stalker(Person::Zombie), Stalker(Person::ZombieWoman), Stalker(Person::BloatedZombie)};
    // Used both ways: as sources they must be stopped, as in the freight yard, and as extras they
    // guard something else, as beside the barrels at the airfield. Moving a group between the two
    // fields changes what finishes the step, so the text has to follow.
    const std::vector gunmen{Gunman(Person::Gunman), Gunman(Person::GangRunner), Gunman(Person::GangWoman)};
    // Ordinary townspeople by their looks, but targets: both levels that use them, the pier and
    // Garden Lane, put them among the sources and call them infected in the text.
    const std::vector infected{Civilian(Person::Docker), Civilian(Person::Tourist), Civilian(Person::Jogger)};
    // The unarmed part of the gang. With two templates here, the six places round the bandstand,
    // Circle(6, 10, {0, 16}), must repeat them.
    const std::vector brawlers{Brawler(Person::Brawler), Brawler(Person::Thug)};
    // Passers-by, who appear only among the extras of the downtown level. Put among the sources,
    // they would become part of what the step asks for, and its "three guards" would no longer be
    // right.
    const std::vector bystanders{Bystander(Person::Clerk), Bystander(Person::Executive), Bystander(Person::Shopper)};
    // The places for these cars are corners of a loop, and both loops on Main Street stay just
    // inside the block whose edges the lights mark. The lights stand on x = -45 and x = 135, and
    // the first loop runs at -42.5 and 133.2, which is 2.5 and 1.8 further in. Moving a light to
    // another street therefore means moving the loop as well.
    const std::vector traffic{PathCar(Car::Taxi), PathCar(Car::Hatchback), PathCar(Car::Estate), PathCar(Car::Van)};
    // Cars to be destroyed, unlike those of the traffic. The police yard has two places for these
    // three templates, the quay four, so no step may count on seeing each model exactly once.
    const std::vector convoy{TargetCar(Car::Van), TargetCar(Car::OffRoader), TargetCar(Car::Pickup)};
    // Lists of one, so that they fit where the longer lists do. All four share one declaration,
    // which compiles only while the factories return the same type. The boss has a single place in
    // each of his three levels, in the last step, with atOnce set; whatever stands round him goes
    // in the extras, so that the step asks for him alone.
    const std::vector berserker{Berserker()}, soldier{Soldier()}, boss{Boss()}, tank{TargetTank()};
    // The order of a zone's places is a route: on Main Street each light shares one coordinate
    // with the one before, so every leg is a straight street. A step that finds a child carries
    // ActiveChild, and a later one in the same level must carry DisActiveChild, even with a fight
    // between them, as in Garden Lane. The ball is a hint: it lies about 2.3 from the child, at
    // {2.2, 20.8} for a boy at {0, 20}, so move them together.
    const std::vector zone{Zone()}, child{LostChild()}, ball{Ball()}, kit{HealthKit()};
    // Barrels are always sources, fires and boxes always extras. The fires at the tank farm form
    // walls: counting both ends, Line(9, {-20, -22}, {20, -22}) sets them 40 / 8 = 5 apart. The
    // way through is what is left out: the row that ends at {1, -2} leaves 12 open before the
    // column at x = 13, and the kit at {0, -10} lies beyond it. A fire added there may close the
    // way to a kit that the step requires. Boxes often stand in pairs about 1.5 apart.
    const std::vector barrel{Barrel()}, fire{FireZone()}, box{BreakableBox()};

    // clang-format off
    return {
        // 1
        {"Plaza", "Zombies are loose on the plaza! Stop them with your gun or laser, then go to the Arch.", {
            {"Destroy the three zombies on the plaza", {{zombies, Circle(3, 7, {0, 32})}},
             {{box, {{-5, 9}, {-6.4f, 9.6f}, {6, 13}}}}},
            {"Go to the light under the Arch", {{zone, {{0, 0, "Arch"}}}}},
        }, kByAir},
        // 2
        {"Hospital", "Thugs are barring the hospital's doors. Let them come to you, and answer with punches and kicks.", {
            {"Beat the three thugs at the hospital", {{brawlers, {{-5, 3}, {1, 1}, {6, 4}}}},
             {{box, {{-6, 10}, {7, 12}}}}},
            {"Pick up the health kit at the doors", {{kit, {{0, 0}}}}},
        }},
        // 3
        {"Freight Yard", "The gang keeps the zombie toxin among the containers. Bullets do nothing to the barrels: "
                         "aim, and throw a web.", {
            {"Stop the four gunmen in the yard", {{gunmen, {{-22, 16}, {0, 34}, {20, 17}, {0, 54}}}},
             {{fire, {{-9, 17}}}, {box, {{6, 12}, {7.4f, 12.8f}}}}},
            {"Throw a web at each of the three barrels", {{barrel, {{-16, 50}, {0, 68}, {16, 56}}}}},
        }, kByAir},
        // 4
        {"Police Yard", "The gang has broken in to get its vans back. It is a long way, so sprint, or become a car.", {
            {"Shoot the two getaway cars to pieces", {{convoy, {{-5, 6}, {7, -4}}}}, {{box, {{11, 13}, {9.6f, 13.6f}}}}},
            {"Stop the three drivers", {{gunmen, {{-8, -14}, {8, -16}, {26, 4}}}}},
        }},
        // 5
        {"Meadow", "The toxin has made a giant of the gang's leader. Keep away from his fists, and use your slam.", {
            {"Beat his four bodyguards", {{brawlers, {{-14, 22}, {12, 24}, {-4, 40}, {8, 42}}}}},
            {.details = "Bring down the giant", .sources = {{boss, {{0, 30}}}}, .extras = {{kit, {{-12, -6}}}},
             .atOnce = true},
        }, kByAir},
        // 6
        {"Market", "A boy is hiding among the market's stalls, and the zombies have smelt him. Get him out!", {
            {"Find the boy in the market", {{child, {{0, 20}}}},
             {{zombies, {{0, 2}, {-8, 14}, {8, 15}, {0, -12}}}, {box, {{-2, -20}, {2, 13}}}, {ball, {{2.2f, 20.8f}}}},
             ActiveChild},
            {.details = "Carry him to the hospital", .sources = {{zone, {{0, 2, "Hospital"}}}}, .action = DisActiveChild,
             .atOnce = true},
        }},
        // 7
        {"Main Street", "A courier is leaving town with the toxin. Become a car, follow his trail, and mind the traffic.", {
            {"Drive through the six lights",
             {{zone, {OnMap(-45, -90), OnMap(-45, -220), OnMap(135, -220), OnMap(135, -45), OnMap(300, -45),
                      OnMap(300, 135)}}},
             {{traffic, {OnMap(-42.5f, -218.2f), OnMap(-42.5f, -47.5f), OnMap(133.2f, -47.5f), OnMap(133.2f, -218.2f)}},
              {traffic, {OnMap(136.8f, 133.2f), OnMap(297.5f, 133.2f), OnMap(297.5f, -42.5f), OnMap(136.8f, -42.5f)}}}},
            {"Wreck the courier's car", {{{TargetCar(Car::Sports)}, {OnMap(302, 190)}}}},
        }},
        // 8
        {"Old Town", "Mercenaries have set beacons on the roofs. Become the eagle, and keep climbing as you fly.", {
            {"Fly through the four beacons on the roofs",
             {{zone, {OnRoof(-65, -65), OnRoof(-116, -65), OnRoof(-153, -88), OnRoof(-154, -153)}}}},
            {"Stop the three soldiers below. Keep moving, and they will miss", {{soldier, {{7, 2}, {9, -16}, {-14, -38}}}}},
        }},
        // 9
        {"Pier", "The fair is overrun. Let the crowd close in, and then slam the ground.", {
            {"Destroy the ten zombies on the pier",
             {{zombies, Circle(5, 3, {-12, 20})}, {zombies, Circle(5, 3, {12, 20})}}},
            {"Stop the four infected visitors. They run!", {{infected, {{-12, 38}, {12, 38}, {-16, -10}, {16, -10}}}}},
            {"More are coming along the shore. Hold the gate against all twelve",
             {{stalkers, Line(6, {-34, -12}, {-54, -16})}, {stalkers, Line(6, {34, -12}, {54, -16})}}},
        }, kByAir},
        // 10
        {"Spire", "Only your power can start the siren of the Spire. It will root you to the spot, and draw them all.", {
            {"Step into the light before the Spire", {{zone, {{0, -14}}}}, {}, DisActiveJoyStick},
            {"You cannot move. Turn, and shoot all eight zombies",
             {{stalkers, {{-24, -14}, {30, -13}, {-12, -48}, {-46, -16}, {54, -15}, {18, -70}, {-74, -13}, {84, -15}}}},
             {}, ActiveJoyStick},
            {" ", {{zone, {{0, 0, "Plaza"}}}}},
        }},
        // 11
        {"Tank Farm", "The tank farm is ablaze. Drive there, find the gaps on foot, and never cross the flames.", {
            {"Save the three health kits from the fire", {{kit, {{0, 22.5f}, {0, -10}, {19, -16}}}},
             {{fire, {{0, 32}, {0, 13}, {-9, 22.5f}, {18.5f, 38}, {-19, 8}}},
              {fire, Line(4, {-14, -2}, {1, -2})}, {fire, Line(3, {13, 3}, {13, -7})},
              {fire, Line(3, {-4, 47}, {-4, 57})}, {fire, {{13, -17.5f}}},
              {fire, Line(9, {-20, -22}, {20, -22})}, {fire, Line(3, {-20, -17}, {-19, -6})}}},
            {"Web the five barrels before they poison the smoke",
             {{barrel, {{-13, -16}, {19, 12}, {-18, 30}, {6, 42}, {-30, 0}}}}},
        }},
        // 12
        {"Downtown", "The man who pays the gang is meeting it among the towers. Remove his guards, and he will show.", {
            {"Take out the three guards on their round", {{{Sentry()}, {{5, 44}, {10, 14}, {5, -14}}}},
             {{bystanders, {{-12, -8}, {-24, -9}, {7, 26}, {14, -10}, {7, -30}}}}},
            {.details = "Stop the paymaster. His gunmen do not matter",
             .sources = {{{Gunman(Person::Hitman)}, {{-10, 75}}}},
             .extras = {{gunmen, {{5, 56}, {10, 62}, {8, 80}, {-24, 75}}}}, .atOnce = true, .task = 5},
        }},
        // 13
        {"Airfield", "The mercenaries are flying in more men. Their rifles hurt, so never stand still.", {
            {"Stop the four soldiers", {{soldier, {{-26, 34}, {0, 46}, {28, 36}}}, {{Sergeant()}, {{90, 30}}}},
             {{box, {{-7, 10}, {-8.4f, 10.6f}, {9, 14}}}}},
            {"Web the four barrels beside the planes", {{barrel, {{-40, 17}, {-22, 8}, {50, 10}, {68, 17}}}},
             {{gunmen, {{-46, 28}, {-54, 32}, {66, 28}, {76, 32}}}}},
            {"Stop the three berserkers. Do not let them corner you", {{berserker, {{16, 22}, {0, -8}, {34, 26}}}},
             {{soldier, {{10, 34}}}}},
        }, kByAir},
        // 14
        {"Dock Road", "An armed convoy has halted on the way to the ships. One good fireball is enough for any car.", {
            {"Burn the three cars of the convoy", {{convoy, Line(3, {-7, -12}, {-8, 16})}},
             {{gunmen, {{-3, -4}, {-12, 10}}}}},
            {"Destroy the tank at the crossing", {{tank, {{-7.4f, 42}}}}, {{soldier, {{4, 40}, {-20, 40}}}}},
        }},
        // 15
        {"Park", "The giant is back on his feet, and gathering his thugs at the bandstand. This time he has a marksman.", {
            {"Beat the six thugs at the bandstand", {{brawlers, Circle(6, 10, {0, 16})}}},
            {"Pick up the two health kits", {{kit, {{-22, 16}, {22, 16}}}}},
            {.details = "Bring down the giant", .sources = {{boss, {{0, 46}}}}, .extras = {{soldier, {{1, 64}}}},
             .atOnce = true},
        }},
        // 16
        {"Garden Lane", "The lane is burning, and three children are still in the gardens. Their neighbours are infected.", {
            {"Find the three children", {{child, {{-5, -2}, {-26, 26}, {-5, 44.5f}}}},
             {{fire, {{7, 8}, {3, 22}, {10, 33}, {-14, 10}}}, {box, {{6, 16}, {9, 24}, {5, 38}, {6.4f, 38.6f}}}},
             ActiveChild},
            {"Fight off the six infected neighbours",
             {{infected, Line(3, {7, 54}, {7, 74})}, {infected, Line(3, {8, -2}, {8, -20})}}},
            {.details = "Carry the children to the metro", .sources = {{zone, {{0, 5, "Park Station"}}}},
             .action = DisActiveChild, .atOnce = true},
        }},
        // 17
        {"Quay", "A ship has brought enough toxin for the whole city. None of it may leave the quay.", {
            {"Web the six barrels on the quay",
             {{barrel, {OnMap(104, -352), OnMap(114, -361), OnMap(122, -350), OnMap(141, -360), OnMap(156, -349),
                        OnMap(178, -359)}}},
             {{brawlers, {OnMap(142, -349), OnMap(144, -358), OnMap(184, -352), OnMap(186, -358)}}}},
            {"Stop the six gunmen", {{gunmen, Line(3, OnMap(196, -354), OnMap(226, -352))},
                                     {gunmen, Line(3, OnMap(240, -350), OnMap(262, -356))}}},
            {"Destroy the four cars that came for the cargo", {{convoy, Line(4, OnMap(306, -350), OnMap(302, -314))}},
             {{soldier, {OnMap(284, -356), OnMap(290, -351)}}}},
        }, kByAir},
        // 18
        {"Harbour Station", "Beacons on the warehouses are calling every zombie out of the metro.", {
            {"Destroy the fifteen zombies round the station",
             {{zombies, Circle(5, 3, {-21, 13})}, {zombies, Circle(5, 3, {-4, 13})}, {zombies, Circle(5, 4, {22, -16})}}},
            {"Fly through the five beacons on the roofs",
             {{zone, {OnRoof(77, -273), OnRoof(12, -243), OnRoof(-8, -275), OnRoof(-11, -331), OnRoof(-79, -331)}}}},
            {"Stop the four soldiers on the quay", {{soldier, Line(4, OnMap(-96, -354), OnMap(-42, -352))}}},
        }},
        // 19
        {"Beach", "The gang has taken the mayor's daughter to the beach, and holds every street on the way.", {
            {"Break through the five gunmen in the west", {{gunmen, Line(5, OnMap(-170, 43), OnMap(-270, 47))}},
             {{kit, {OnMap(-288, 45)}}}},
            {"Beat the five thugs on the promenade", {{brawlers, Circle(5, 3, {24, -18})}}, {{soldier, {{0, -16}}}}},
            {"Stop the four berserkers on the sand", {{berserker, Line(4, {-16, 8}, {2, 10})}},
             {{gunmen, {{-24, -4}, {-22, 12}}}}},
            {"Free the girl", {{child, {{-40, 6}}}}, {{ball, {{-37.8f, 5.2f}}}}, ActiveChild},
            {.details = "Carry her to the ambulance", .sources = {{zone, {OnMap(-220, -45)}}},
             .extras = {{zombies, Line(4, OnMap(-280, -44), OnMap(-240, -46))}, {{ParkedCar(Car::Ambulance)}, {OnMap(-212, -43)}}},
             .action = DisActiveChild, .atOnce = true},
        }},
        // 20
        {"Runway", "The giant means to fly out with the last of the toxin, and all he has left stands in your way. End it.", {
            {"Destroy the twelve zombies on the runway",
             {{stalkers, Circle(6, 4, {-10, 52})}, {stalkers, Circle(6, 4, {12, 56})}}},
            {"Stop the six soldiers",
             {{soldier, Line(3, {-10, 52}, {10, 52})}, {{Sergeant()}, Line(3, {-8, 130}, {8, 190})}}},
            {"Destroy the two tanks", {{tank, {{-7, 104}, {7, 116}}}}, {{berserker, {{-12, 110}, {12, 108}}}}},
            {"Pick up the two health kits", {{kit, {{-9, 134}, {9, 140}}}}},
            {.details = "Bring down the giant, for good", .sources = {{boss, {{0, 184}}}},
             .extras = {{brawlers, {{-7, 170}, {7, 170}}}, {soldier, {{12, 186}}}}, .atOnce = true},
        }, kByAir},
    };
    // clang-format on
}

}  // namespace content::levels
