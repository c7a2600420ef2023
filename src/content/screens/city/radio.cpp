/*
 * Defines the radio as a template that carries the list of stations, and a display that can be
 * added to it. `AddRadio` places the template, then binds logo, name and panel to the manager,
 * which works without them elsewhere.
 */
#include "content/screens/city/radio.h"

#include "content/screens/kit/kit.h"
#include "content/sound/sounds.h"
#include "game/world/radio_manager.h"

namespace content::screens {

using namespace engine;
using KavoGame::GlobalComponent::RadioManager;

Template Radio() {
    return {"RadioManager", [](Object& root) {
                // The last station has a name and an icon but no clips, so silence is chosen like
                // any other station.
                root.Add<RadioManager>().RadioStations = {
                    {"Groove 88", icons::kMusic, {ClipOf(Sound::RadioFunk)}},
                    {"Rivet Rock", icons::kEnergy, {ClipOf(Sound::RadioRock)}},
                    {"Slow Tide FM", icons::kRadio, {ClipOf(Sound::RadioReggae)}},
                    {"Radio off", icons::kSoundOff},
                };
            }};
}

void AddRadio(const CityHud& hud) {
    RadioManager& radio = *Place(Radio()).Get<RadioManager>();
    // Pinned below the small map: margin, map size and a tight gap add up to its top edge.
    Plate({Glyph(icons::kRadio, 22.f, theme::kAccent).Bind(radio.RadioLogoImage),
           Label("").Wide().Bind(radio.RadioNameText)})
        .Named("RadioPanel")
        .Size(kMiniMapSize, 40.f)
        .Pin(ui::kTopRight, {theme::kMargin, theme::kMargin + kMiniMapSize + theme::kTightGap})
        .Hidden()
        .Bind(radio.RadioPanel)
        .AddTo(hud.play);
}

}  // namespace content::screens
