/*
 * Runs a rewarded video as a timed panel over a stopped game. `Show` queues `Begin`, which stops
 * game time and opens the panel; `Update` then calls `Play` until the time is up or the panel is
 * closed, and `End` sets time going again and removes the panel. Events are raised from queued
 * answers, so listeners are not called from within `Show` or `Update`.
 */
#include <utility>

#include "engine/base/per_run.h"
#include "engine/host/internal/session.h"
#include "engine/input/internal/devices.h"
#include "engine/scene/time.h"
#include "engine/services/internal/local_services.h"
#include "engine/services/local.h"
#include "engine/services/panels.h"
#include "engine/services/rewarded_video.h"

namespace engine::services {
namespace {

using detail::AnswerLater;

/// Shows the game's own trailer.
class LocalVideo final : public RewardedVideo {
public:
    void Start(std::string_view) override { started = true; }
    void Show() override {
        AnswerLater([this] { Begin(); });
    }

    void Update() {
        // `Play` comes first, so a video that ends now already counts in the availability check
        // after it.
        if (showing) Play();
        if (const bool available = IsAvailable(); std::exchange(announcedAvailable, available) != available)
            AnswerLater([this, available] { availabilityChanged(available); });
    }

private:
    struct Showing {
        float beganAt;  // in real time
        float timeScale;
        Ref<VideoPanel> panel;
    };

    bool IsAvailable() const { return started && !showing && !Faults().offline && !Faults().noVideo; }

    void Begin() {
        // Checked here and not in `Show`: of two calls in one frame, the second finds the first
        // one's video showing and fails.
        if (!IsAvailable()) return showFailed("No video is ready");
        if (Faults().videoFailsToShow) return showFailed("The video did not play");

        showing = {.beganAt = time::RealNow(),
                   .timeScale = time::Scale(),
                   .panel = detail::SpawnPanel<VideoPanel>(detail::Session::Get().serviceScreens.video)};
        if (showing->panel) showing->panel->ShowMoment(0.f, kVideoLength);
        time::SetScale(0.f);
        detail::Devices::Get().pointingOnly = true;
        impressionMade({.platform = "local", .network = "house", .placement = "trailer", .instanceName = "rewarded"});
    }

    void Play() {
        if (time::Scale() > 0.f) {  // the game's own wish, which has to wait for the end
            // If the game sets 0.5 during the video, 0.5 is kept for `End` and time is stopped
            // again.
            showing->timeScale = time::Scale();
            time::SetScale(0.f);
        }
        const Ref<VideoPanel> panel = showing->panel;
        const float seconds = time::RealNow() - showing->beganAt;
        // The time is checked before the close button, so closing in the last frame still earns
        // the reward. Without a panel the video just runs its length.
        if (seconds >= kVideoLength) {
            End();
            AnswerLater([this] { rewardGranted(); });
        } else if (panel && panel->IsClosed()) {
            End();
        } else if (panel) {
            panel->ShowMoment(seconds, kVideoLength);
        }
    }

    void End() {
        time::SetScale(showing->timeScale);
        detail::Devices::Get().pointingOnly = false;
        if (showing->panel) Destroy(showing->panel->Self().SetActive(false));
        showing.reset();
    }

    bool started = false;
    bool announcedAvailable = false;
    // Holds a value from `Begin` to `End`; `Play` and `End` rely on that and do not check.
    std::optional<Showing> showing;
};

PerRun<LocalVideo> video;

}  // namespace

RewardedVideo& Videos() {
    return *video;
}

}  // namespace engine::services

void engine::detail::UpdateLocalVideo() {
    services::video->Update();
}
