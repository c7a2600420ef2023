/*
 * Sorts the arsenal into melee weapons, firearms and special weapons, and hangs each group on a
 * rack as one exhibit.
 */
#include "content/scenes/gallery/exhibits.h"
#include "content/templates/weapons/arsenal.h"
#include "engine/scene/object.h"

namespace content::gallery {

using namespace engine;
using weapons::WeaponKind;

namespace {

/// Side on, in columns of three.
Template Rack(std::string name, std::vector<WeaponKind> kinds) {
    static constexpr int kRows = 3;
    static constexpr Vec2 kCell{1.4f, 0.5f};  // metres
    return {std::move(name), [kinds = std::move(kinds)](Object& root) {
                for (int i = 0; const WeaponKind& kind : kinds) {
                    // Fills a column from the top down: weapons 0, 1 and 2 hang at heights of 1.5,
                    // 1 and 0.5 m at x = 1.4, and weapon 3 begins the next column at x = 0.
                    const Vec2 cell = Vec2{Int2{-(i / kRows), kRows - i % kRows}} * kCell;
                    const float pitch = std::holds_alternative<weapons::Melee>(kind.use) ? 90.f : 0.f;
                    AddModel(kind, root).SetLocalPose({{cell.x + kCell.x, cell.y, 0.f}, Euler(pitch, -90.f, 0.f)});
                    ++i;
                }
            }};
}

}  // namespace

Exhibits Weapons() {
    using enum weapons::WeaponNameList;
    // Firearms from the submachine gun on are special.
    std::vector<WeaponKind> melee, firearms, special;
    for (const WeaponKind& kind : weapons::Arsenal()) {
        // The arsenal's entry for no weapon has nothing to show.
        if (kind.name == None) continue;
        // Melee is decided by use, the rest by the enum's order, so a new name before Uzi counts
        // as a plain firearm.
        const bool isMelee = std::holds_alternative<weapons::Melee>(kind.use);
        (isMelee ? melee : kind.name < Uzi ? firearms : special).push_back(kind);
    }
    return {Rack("Melee weapons", std::move(melee)), Rack("Firearms", std::move(firearms)),
            Rack("Special weapons", std::move(special))};
}

}  // namespace content::gallery
