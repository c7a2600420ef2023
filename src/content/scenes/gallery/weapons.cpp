#include "content/scenes/gallery/exhibits.h"
#include "content/templates/weapons/arsenal.h"
#include "engine/scene/object.h"

namespace content::gallery {

using namespace engine;
using weapons::WeaponKind;

namespace {

/// Side on, in columns of three.
Template Rack(std::string name, std::span<const WeaponKind> kinds) {
    static constexpr int kRows = 3;
    static constexpr Vec2 kCell{1.4f, 0.5f};  // metres
    return {std::move(name), [kinds](Object& root) {
                for (int i = 0; const WeaponKind& kind : kinds) {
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
    const auto range = [](weapons::WeaponNameList first, weapons::WeaponNameList last) {
        return std::span{&weapons::KindOf(first), &weapons::KindOf(last) + 1};
    };
    return {Rack("Melee weapons", range(Baton, Axe)), Rack("Firearms", range(Glock, SPAS)),
            Rack("Special weapons", range(Uzi, Minigun))};
}

}  // namespace content::gallery
