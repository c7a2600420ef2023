#pragma once

// What the analytics service is told about missions. `level` is the index, from 0. Some events count levels from 0 and
// some from 1; the figures that have been gathered rely on which do.
namespace game::level_reports {

void Started(int level);
void Unlocked(int level);
void Won(int level);
void Failed(int level);

}  // namespace game::level_reports
