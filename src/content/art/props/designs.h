#pragma once

#include "content/art/atlas/atlas.h"
#include "content/art/kit/kit.h"
#include "content/art/props/props.h"

// What the files that describe props share.
namespace content::props {

struct Entry {
    Prop prop;
    PropDesign (*design)();
};

std::vector<Entry> StreetFurniture();
std::vector<Entry> Nature();
std::vector<Entry> RoofClutter();
std::vector<Entry> Harbour();
std::vector<Entry> Airfield();
std::vector<Entry> Landmarks();

/// A box that stands on the origin and has no bottom.
Model Block(engine::Vec3 size);
/// A thin square bar without ends.
Model Strut(engine::Vec3 from, engine::Vec3 to, float thickness);
/// Points of (radius, height) spun into something that stands, and so has no bottom.
Model Turnery(const std::vector<engine::Vec2>& profile, int sides = 6);
/// A striped umbrella on its pole.
Model Umbrella(engine::Color stripe);
/// A board that faces +z and is a little lit.
Model SignBoard(Sign sign, float width);
Model Poster(int poster, float width);

}  // namespace content::props
