/*
 * Supplies the menus with the fixed data of the heroes. The rows give a rarity, a line of
 * description and four numbers, and the names are then written in from the people art, so that a
 * name has one source.
 */
#include "content/screens/menus/roster.h"

#include "content/art/people/heroes.h"

namespace content::screens {

std::vector<game::Character> Roster() {
    std::vector<game::Character> roster{
        {{}, "Common", "The harbour's first guardian.", 60, 60, 60, 0},
        {{}, "Common", "Runs hot, and hits first.", 70, 55, 55, 3000},
        {{}, "Common", "Never late for a fight.", 50, 60, 80, 4000},
        {{}, "Common", "Built from a shipyard's spare parts.", 75, 50, 60, 5000},
        {{}, "Rare", "You hear it before you see it.", 65, 80, 65, 8000},
        {{}, "Rare", "Works the night shift.", 70, 70, 80, 10000},
        {{}, "Rare", "Keeps a cool head in a fire.", 80, 75, 65, 12000},
        {{}, "Rare", "Goes through, never round.", 90, 65, 65, 15000},
        {{}, "Legendary", "The skyline is its playground.", 80, 90, 90, 20000},
        {{}, "Legendary", "Trouble crosses the street to avoid it.", 95, 90, 85, 25000},
        {{}, "Legendary", "The last word in any argument.", 100, 100, 95, 30000},
    };
    // A row's position is the hero's number, so a row that moves takes another hero's name: the
    // first gets HeroName(0), the second HeroName(1).
    for (int hero = 0; game::Character & character : roster) character.Name = people::HeroName(hero++);
    return roster;
}

}  // namespace content::screens
