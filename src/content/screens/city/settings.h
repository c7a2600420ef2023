#pragma once

#include "content/screens/kit/kit.h"

namespace content::screens {

/// Quality, distance, volumes and hints, with `moreRows` below them. The components that work them go on `owner`. With
/// `applyNow`, a change of quality shows at once, behind a panel that is added to the end of `canvas`.
Part SettingsRows(engine::Object& owner, engine::Object& canvas, bool applyNow, Parts moreRows = {});
/// How many cars and walkers there are: a row for the settings of a scene that has traffic.
Part TrafficRow();

}  // namespace content::screens
