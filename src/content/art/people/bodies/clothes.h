#pragma once

#include "content/art/kit/model.h"

// What is worn over the plain top and trousers, cut for the middling build and bound to the skeleton.
namespace content::people {

/// What shows between the two sides of an open jacket.
Model ShirtFront(engine::Color shirt);
/// A collar and lapels, with a shirt and a tie between them.
Model Suit(engine::Color jacket, engine::Color shirt, engine::Color tie);
Model Tie(engine::Color silk);
Model Collar(engine::Color cloth);
/// Hangs down the back.
Model Hood(engine::Color cloth);
Model Scarf(engine::Color wool);
/// A band round the trunk.
Model Stripe(engine::Color color, float height, float width);
Model Belt(engine::Color leather, engine::Color buckle);
/// From the waist down to `hem`: also the tails of a coat.
Model Skirt(engine::Color cloth, float hem, float flare);
/// Body armour with pouches.
Model Vest(engine::Color cloth, engine::Color pouches);
/// From the right shoulder to the left hip, in front and behind.
Model Sash(engine::Color strap);
Model Braces(engine::Color strap);
Model Backpack(engine::Color canvas);
/// On the left hip, with its strap.
Model Satchel(engine::Color leather);
Model Holster();
Model Badge(engine::Color metal);
/// A pair of wings across the back.
Model BackEmblem(engine::Color color);
/// Holes and stains.
Model Tatters(engine::Color skin);
/// Spiked plates over both shoulders.
Model Pauldrons(engine::Color iron, engine::Color spikes);
/// Spiked iron round the forearms and the shins of a giant.
Model Shackles(engine::Color iron, engine::Color spikes);
/// A pointed flap in front and another behind.
Model Loincloth(engine::Color cloth);
/// A round plate on the chest and another on the back, with a fire behind them.
Model Furnace(engine::Color iron, engine::Color fire);

}  // namespace content::people
