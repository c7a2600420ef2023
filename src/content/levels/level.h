#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/mission/level/level_controller.h"

// The words in which the table of levels is written, and the building of a level from them.
namespace content::levels {

/// Metres to the right of and ahead of a named place of the city, on the ground.
struct Spot {
    float right = 0.f;
    float ahead = 0.f;
    /// The level's own place, if empty.
    std::string_view place;
    /// Whether it stands for the middle of the nearest roof instead.
    bool onRoof = false;
};

/// Metres east and north of the middle of the city.
Spot OnMap(float east, float north);
Spot OnRoof(float east, float north);

/// `count` spots evenly round a circle.
std::vector<Spot> Circle(int count, float radius, Spot center = {});
/// `count` spots, at least two, evenly from one to another of the same place.
std::vector<Spot> Line(int count, Spot from, Spot to);

/// One thing at each spot, facing the place. Several templates are taken in turn. A thing that follows a path goes
/// round all the spots of its group.
struct Group {
    std::vector<engine::Template> what;
    std::vector<Spot> spots;
};

struct Objective {
    /// What the player is to do.
    std::string details;
    /// What counts. Each is marked, on the screen and on the map, and all of them must be dealt with.
    std::vector<Group> sources;
    /// What appears with them and does not count.
    std::vector<Group> extras;
    /// Done when the objective is complete.
    game::LevelController::Actions action = game::LevelController::Actions::Null;
    /// Whether the first enemy or zone that counts completes it at once.
    bool atOnce = false;
    /// What the counter counts up to, if not the number of sources.
    int task = 0;
};

struct Level {
    /// The name of a place of the city.
    std::string_view place;
    std::string briefing;
    std::vector<Objective> objectives;
    /// Whether a helicopter drops the hero at `place`. Otherwise it sets out from the plaza.
    bool opensWithRide = false;
};

/// For `Level::opensWithRide`.
inline constexpr bool kByAir = true;

/// The campaign, in order.
std::vector<Level> Campaign();

/// Adds an inactive root with a controller and one object for each objective. Those are left empty unless `isPlayed`.
game::LevelController& AddLevel(const Level& level, engine::Object& parent, bool isPlayed);

}  // namespace content::levels
