#pragma once

#include "content/screens/kit/part.h"

namespace content::screens {

/// The column of the HUD in which `InGameLogManager` shows its lines, downwards from its top and centred. Pin it. It
/// brings that manager, on a root object that stays on while the HUD is hidden; so it belongs in a scene, not in a
/// template. The scene also needs `templates::Pools`.
Part MessageFeed();

}  // namespace content::screens
