#pragma once

#include "engine/scene/template.h"

// The services that the scenes of the city share. A scene places those that it needs: `Place(templates::Pools())`. The
// message feed and menu panels are parts of a screen: see screens/message_feed.h and screens/animated.h.
namespace content::templates {

/// `PoolManager`.
engine::Template Pools();
/// `SectorManager`, with a grid that covers the island and the water around it. It follows the main camera.
engine::Template Sectors();
/// `PointSoundManager`, with a clip for every type of sound and for every name that the game asks for. It needs
/// `Pools`.
engine::Template PointSounds();
/// `BackgroundMusic`. The first one stays for the whole run.
engine::Template MusicPlayer();
/// `AsyncSceneLoader`, for the `Loader` of a `LoadSceneController`.
engine::Template LoadingScreen();

/// For the `AmbiantPointPrefab` of an ambient zone.
engine::Template AmbientSource();

}  // namespace content::templates
